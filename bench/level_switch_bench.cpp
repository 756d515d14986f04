// Switching level and drawing a word, as the Words menu does while no letter
// has been guessed: the session loaded on a small list, then chooseLevel()
// and GetWord() for a graded level.  The first switch to a level reads its
// built-in list and shuffles it; every later one draws from that order.
// Also the heap the session holds with all three graded levels drawn against
// "All Words" only.  Target: at most 1 MB above "All Words".
//
//   make bench   (or: cmake --build build/bench --target level_switch_bench)
//
// Counters: words (the level's list), all_KB (the session's heap playing
// "All Words" only), graded_KB (after a word of each level), above_all_KB
// (their difference).  The heap is glibc's count of bytes in use, so it holds
// everything the session allocated, not only the lists.

#include "session/session.h"
#include "words/built_in_lists.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

using game::Level;
using session::Next;
using session::Session;

constexpr std::array<Level, 3> gradedLevels = {Level::Easy, Level::Medium, Level::Hard};

const std::filesystem::path& smallListFile()
{
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "hang-pindle-bench-small-list.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "apple\nwalnut\nzephyr\nquixotic\nharbour\n";
        return path;
    }();
    return file;
}

// A session with a word of the small list on view, the player yet to guess.
std::unique_ptr<Session> playingAllWords()
{
    auto session = std::make_unique<Session>(session::SessionSetup{
        .wordListFile = smallListFile(),
        .random = std::make_unique<words::TimeSeededRandom>(1234.5F),
    });
    if (session->load().next != Next::NewGame)
        throw std::runtime_error("the small list did not load");
    session->GetWord();
    session->Center();
    return session;
}

// The Words menu's act while no letter is guessed: a new word of `level` on view.
void switchTo(Session& session, Level level)
{
    if (session.chooseLevel(level).next != Next::NewGame)
        throw std::logic_error("a level chosen before any guess must draw a word at once");
    session.GetWord();
    session.Center();
}

Level levelOf(const benchmark::State& state)
{
    return gradedLevels.at(static_cast<std::size_t>(state.range(0)));
}

double seconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double>(elapsed).count();
}

// Each iteration a new session: the list is read and shuffled every time.
void FirstSwitchToLevel(benchmark::State& state)
{
    const Level level = levelOf(state);
    state.SetLabel(std::string(game::keyOf(level)));
    for (auto _ : state) {
        const auto session = playingAllWords();
        const auto start = std::chrono::steady_clock::now();
        switchTo(*session, level);
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(session->game().secretWord());
    }
    state.counters["words"] = static_cast<double>(words::builtInList(level).size());
}
BENCHMARK(FirstSwitchToLevel)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

// One session back and forth between "All Words" and the level; only the
// switch to the level is timed.  The reshuffle after the level's last word
// falls among the iterations as it falls among a player's games.
void LaterSwitchToLevel(benchmark::State& state)
{
    const Level level = levelOf(state);
    state.SetLabel(std::string(game::keyOf(level)));
    const auto session = playingAllWords();
    switchTo(*session, level);
    for (auto _ : state) {
        switchTo(*session, Level::All);
        const auto start = std::chrono::steady_clock::now();
        switchTo(*session, level);
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(session->game().secretWord());
    }
}
BENCHMARK(LaterSwitchToLevel)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void HeldWithEveryLevelDrawn(benchmark::State& state)
{
    std::size_t allOnly = 0;
    std::size_t graded = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        const auto session = playingAllWords();
        allOnly = heapInUse() - before;
        for (const Level level : gradedLevels)
            switchTo(*session, level);
        graded = heapInUse() - before;
        benchmark::DoNotOptimize(session->game().secretWord());
    }
    state.counters["all_KB"] = static_cast<double>(allOnly) / 1e3;
    state.counters["graded_KB"] = static_cast<double>(graded) / 1e3;
    state.counters["above_all_KB"] = (static_cast<double>(graded) - static_cast<double>(allOnly)) / 1e3;
    if (graded - allOnly > 1'000'000)
        state.SkipWithError("the graded levels hold more than 1 MB above \"All Words\"");
}
BENCHMARK(HeldWithEveryLevelDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
