// The hand-over from the splash: the main window created, loaded (word list
// read, first word drawn, slots placed) and painted once, offscreen.  A full
// list of 499,999 words against a list of two: the player must not wait on
// the list.
//
//   make bench    (or build/bench/bench/hand_over_bench)

#include "ui/hang_person_window.h"
#include "ui/toolkit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

std::filesystem::path listFolder(std::size_t wordCount)
{
    const auto folder = std::filesystem::temp_directory_path() / ("hang-pindle-bench-" + std::to_string(wordCount));
    std::filesystem::create_directories(folder);
    std::mt19937 random(99);
    std::uniform_int_distribution<int> length(5, 12);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::ofstream out(folder / "HangWordList.txt", std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < wordCount; ++i) {
        std::string word(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : word)
            c = static_cast<char>(letter(random));
        out << word << '\n';
    }
    return folder;
}

void HandOver(benchmark::State& state)
{
    const auto folder = listFolder(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        ui::HangPersonWindow window({.wordListFile = folder / "HangWordList.txt"});
        if (!window.Form_Load()) {
            state.SkipWithError("the word list did not load");
            return;
        }
        window.showCentred();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(HandOver)->Arg(2)->Arg(499'999)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ui::prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
