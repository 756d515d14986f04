// Reading a full word list: the reader against the fastest possible pass over
// the same file (64 KiB reads, line ends counted with memchr) and against the
// plain way (std::getline into a vector of 500,001 strings).
//
//   make bench
//
// The list: 499,999 words of 5 to 12 letters, about 4.6 MB, one per line.

#include "words/word_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Writes, on the first call only, wordListCapacity random lower-case words of 5 to 12 letters, one
// per line. The seed is fixed, so every run writes the same file.
const std::filesystem::path& fullListFile()
{
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "hang-pindle-bench-HangWordList.txt";
        std::mt19937 random(1234);
        std::uniform_int_distribution<int> length(5, 12);
        std::uniform_int_distribution<int> letter('a', 'z');
        // Opening the fixed path truncates it, so each process rewrites the file rather than
        // reusing a previous one.
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < words::wordListCapacity; ++i) {
            std::string word(static_cast<std::size_t>(length(random)), ' ');
            for (char& c : word)
                c = static_cast<char>(letter(random));
            out << word << '\n';
        }
        return path;
    }();
    return file;
}

void ReadWordList(benchmark::State& state)
{
    std::size_t held = 0;
    for (auto _ : state) {
        const auto read = words::readWordList(fullListFile());
        // Only the last iteration's bytesHeld is reported as list_MB.
        held = read.words.bytesHeld();
        benchmark::DoNotOptimize(read.words.size());
    }
    state.counters["list_MB"] = static_cast<double>(held) / 1e6;
    // Bytes processed are counted as the file's size per iteration, so the throughput compares
    // directly with the memchr floor.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(fullListFile())));
}
BENCHMARK(ReadWordList)->Unit(benchmark::kMillisecond);

void FloorChunkedMemchr(benchmark::State& state)
{
    std::vector<char> chunk(64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(fullListFile().c_str(), O_RDONLY);
        std::size_t lineEnds = 0;
        // The loop ends when read returns 0 at end of file or -1 on an error. Each line feed is
        // counted once, even when chunk boundaries split lines.
        for (ssize_t got; (got = ::read(fd, chunk.data(), chunk.size())) > 0;) {
            const char* p = chunk.data();
            const char* const end = p + got;
            // Each search resumes just past the last line feed found and stops when none remain in
            // the chunk.
            while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))))) {
                ++lineEnds;
                ++p;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(lineEnds);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(fullListFile())));
}
BENCHMARK(FloorChunkedMemchr)->Unit(benchmark::kMillisecond);

void PlainGetlineIntoStrings(benchmark::State& state)
{
    for (auto _ : state) {
        // Slot 0 stays empty and lines fill slots 1 to 499,999. The loop stops there or at the end
        // of the file.
        std::vector<std::string> slots(500'001);
        std::ifstream in(fullListFile());
        std::size_t next = 1;
        while (next < 500'000 && std::getline(in, slots[next]))
            ++next;
        benchmark::DoNotOptimize(slots.data());
    }
    // Counts only the 500,001 string objects themselves, not any text the strings allocate.
    state.counters["slots_MB"] = 500'001.0 * sizeof(std::string) / 1e6;
}
BENCHMARK(PlainGetlineIntoStrings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
