// The graded lists built into the program: what reading each one costs, and
// the heap memory that all three hold at once, read as the game reads them;
// and the time to work out the word of the day, which reads its list each time.
// Target: at most 1 MB held by the three lists together, above none.
//
//   make bench   (or: cmake --build build/bench --target built_in_lists_bench)
//
// Counters: words, list_KB (the heap that level's list holds); for all
// three, held_KB (their heap together) and text_KB (the built-in texts,
// which the program file carries whether or not a list is read).

#include "words/built_in_lists.h"
#include "words/daily_word.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using game::Level;

constexpr std::array<Level, 3> gradedLevels = {Level::Easy, Level::Medium, Level::Hard};

void ReadBuiltInList(benchmark::State& state)
{
    const Level level = gradedLevels.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(game::keyOf(level)));
    std::size_t held = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        const words::WordList list = words::builtInList(level);
        held = list.bytesHeld();
        count = list.size();
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["words"] = static_cast<double>(count);
    state.counters["list_KB"] = static_cast<double>(held) / 1e3;
}
BENCHMARK(ReadBuiltInList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void AllThreeHeldAtOnce(benchmark::State& state)
{
    std::size_t held = 0;
    std::size_t text = 0;
    for (auto _ : state) {
        std::array<words::WordList, 3> lists;
        held = 0;
        text = 0;
        for (std::size_t i = 0; i < gradedLevels.size(); ++i) {
            lists.at(i) = words::builtInList(gradedLevels.at(i));
            held += lists.at(i).bytesHeld();
            text += words::builtInListText(gradedLevels.at(i)).size();
        }
        benchmark::DoNotOptimize(lists);
    }
    state.counters["held_KB"] = static_cast<double>(held) / 1e3;
    state.counters["text_KB"] = static_cast<double>(text) / 1e3;
}
BENCHMARK(AllThreeHeldAtOnce)->Unit(benchmark::kMillisecond);

void WordOfTheDay(benchmark::State& state)
{
    using namespace std::chrono;
    // The last day of the list: its whole text is read.
    const year_month_day day(sys_days(words::firstDailyDay) + days(words::dailyListDays() - 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(words::dailyWord(day));
    state.counters["days"] = static_cast<double>(words::dailyListDays());
}
BENCHMARK(WordOfTheDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
