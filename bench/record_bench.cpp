// The statistics of the record of play, read as a stream: a record of
// 1,000,000 games in at most 300 ms and at most 2 MB of memory above an
// empty record, and a record whose line is 1 GB long in the same bounded
// memory.
//
//   cmake --build build/bench --target record_bench && build/bench/bench/record_bench
//
// Counters: peak_rss_growth_MB is the rise of the peak resident size during
// one read (the peak is reset through /proc/self/clear_refs before it),
// above_empty_MB that rise minus the rise for an empty record; heap_peak_KB
// is the most heap memory the read held at once above what was held before
// it.  The files are made in the temporary folder before the first read and
// removed at the end.

#include "record/record_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

std::atomic<long long> heapHeld{0};
std::atomic<long long> heapPeak{0};

void noteAllocation(void* block)
{
    if (block == nullptr)
        throw std::bad_alloc();
    const long long held = heapHeld += static_cast<long long>(malloc_usable_size(block));
    long long peak = heapPeak.load();
    while (held > peak && !heapPeak.compare_exchange_weak(peak, held)) {
    }
}

}  // namespace

// Every allocation of the program counted, to know the most a read holds.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    noteAllocation(block);
    return block;
}

namespace {

void release(void* block) noexcept
{
    if (block != nullptr)
        heapHeld -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

}  // namespace

void operator delete(void* block) noexcept
{
    release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr std::size_t gigabyte = std::size_t{1} << 30;
constexpr int millionGames = 1'000'000;

// A file made on first use and removed when the program ends.
class GeneratedFile {
public:
    GeneratedFile(const char* name, const std::function<void(int fd)>& write) : path_(fs::temp_directory_path() / name)
    {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + path_.string());
        write(fd);
        ::close(fd);
    }
    GeneratedFile(const GeneratedFile&) = delete;
    GeneratedFile& operator=(const GeneratedFile&) = delete;
    ~GeneratedFile()
    {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeAll(int fd, const std::string& bytes)
{
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write a record for the benchmark");
}

// A million games as the game writes them, every level and outcome, a
// streak here and there, written in blocks rather than a line at a time.
const fs::path& millionGameRecord()
{
    static const GeneratedFile file("hang-pindle-bench-record.tsv", [](int fd) {
        const auto start = sys_days(year_month_day{year(2026), month(1), day(1)});
        const char* const words[] = {"APPLE", "QUIXOTIC", "ZEPHYR", "WALNUT", "ABCDEFGHIJKL"};
        std::string block(record::headerLine);
        for (int i = 0; i < millionGames; ++i) {
            const auto outcome = i % 7 == 3 ? record::Outcome::Lost
                : i % 11 == 5               ? record::Outcome::GaveUp
                                            : record::Outcome::Won;
            // Every part of Pindle shows in a lost game, fewer in the others.
            const int hints = i % 3;
            const int wrong = outcome == record::Outcome::Lost ? game::bodyPartCount - hints
                                                                : std::min(i % 6, game::bodyPartCount - 1 - hints);
            block += record::formatLine({start + minutes(i), game::allLevels[static_cast<std::size_t>(i % 4)],
                                         words[i % 5], outcome, wrong, hints});
            if (block.size() > (std::size_t{1} << 20)) {
                writeAll(fd, block);
                block.clear();
            }
        }
        writeAll(fd, block);
    });
    return file.path();
}

// One line 1 GB long: a hole that reads as NUL bytes, with no line end.
const fs::path& oneGigabyteLine()
{
    static const GeneratedFile file("hang-pindle-bench-record-one-line.tsv", [](int fd) {
        if (::ftruncate(fd, static_cast<off_t>(gigabyte)) != 0)
            throw std::runtime_error("cannot make the 1 GB line");
    });
    return file.path();
}

const fs::path& emptyRecord()
{
    static const GeneratedFile file("hang-pindle-bench-record-empty.tsv", [](int) {});
    return file.path();
}

std::optional<long> statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

struct MemoryOfRead {
    double peakRssGrowthMB = 0;
    double heapPeakKB = 0;
};

std::optional<MemoryOfRead> memoryOfRead(const fs::path& file)
{
    // Writing 5 resets the peak to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto before = statusKilobytes("VmRSS");
    const long long heapBefore = heapHeld.load();
    heapPeak = heapBefore;
    const auto statistics = record::readStatistics(file, game::Level::Easy);
    benchmark::DoNotOptimize(statistics);
    const auto peak = statusKilobytes("VmHWM");
    if (!before || !peak)
        return std::nullopt;
    return MemoryOfRead{static_cast<double>(*peak - *before) / 1024.0,
                        static_cast<double>(heapPeak.load() - heapBefore) / 1024.0};
}

void countMemory(benchmark::State& state, const fs::path& file)
{
    const auto read = memoryOfRead(file);
    const auto empty = memoryOfRead(emptyRecord());
    if (read && empty) {
        state.counters["peak_rss_growth_MB"] = read->peakRssGrowthMB;
        state.counters["above_empty_MB"] = read->peakRssGrowthMB - empty->peakRssGrowthMB;
        state.counters["heap_peak_KB"] = read->heapPeakKB;
        if (read->peakRssGrowthMB - empty->peakRssGrowthMB > 2.0)
            state.SkipWithError("the read rose more than 2 MB above an empty record's");
    }
}

void StatisticsOfMillionGames(benchmark::State& state)
{
    const fs::path& path = millionGameRecord();
    std::optional<record::Statistics> statistics;
    for (auto _ : state) {
        statistics = record::readStatistics(path, game::Level::Easy);
        benchmark::DoNotOptimize(statistics);
    }
    countMemory(state, path);
    if (!statistics || statistics->allLevels.played != millionGames || statistics->unreadableLines != 0)
        state.SkipWithError("every game of the record must be counted");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(fs::file_size(path)));
}
BENCHMARK(StatisticsOfMillionGames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void StatisticsOfOneGigabyteLine(benchmark::State& state)
{
    const fs::path& path = oneGigabyteLine();
    std::optional<record::Statistics> statistics;
    for (auto _ : state) {
        statistics = record::readStatistics(path, game::Level::Easy);
        benchmark::DoNotOptimize(statistics);
    }
    countMemory(state, path);
    if (!statistics || statistics->allLevels.played != 0 || statistics->unreadableLines != 1)
        state.SkipWithError("a 1 GB line must be read to its end as one unreadable line");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(gigabyte));
}
BENCHMARK(StatisticsOfOneGigabyteLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
