// Reading a word list that is one 1 GB line with no separator: the time it
// takes and how far the process's peak memory rises above what reading an
// empty list takes.  Targets: a few seconds, at most 64 MB above the empty list.
// The same for the word-list check (hang-pindle --check-words) on the line of
// letters: the reader's one pass, watching the refused fields for the report.
//
//   cmake --build build/bench --target hostile_files_bench && build/bench/bench/hostile_files_bench
//
// Counters: peak_rss_growth_MB is the rise of the peak resident size during
// one read (the peak is reset through /proc/self/clear_refs before each
// read), above_empty_MB that rise minus the rise for an empty list.  The
// files are made in the temporary folder before the first read and removed
// at the end: 1 GB of letters, and a sparse 1 GB of NUL bytes.

#include "words/word_list.h"
#include "words/word_list_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t gigabyte = std::size_t{1} << 30;

// A file made on first use and removed when the program ends.
class GeneratedFile {
public:
    // Letters, or when !letters a hole that reads as NUL bytes.
    GeneratedFile(const char* name, std::size_t size, bool letters) : path_(fs::temp_directory_path() / name)
    {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + path_.string());
        bool written = true;
        if (!letters) {
            written = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
        } else {
            std::string block;
            while (block.size() < (std::size_t{1} << 20))
                block += "abcdefghijklmnopqrstuvwxyz";
            block.resize(std::size_t{1} << 20);
            for (std::size_t done = 0; written && done < size; done += block.size())
                written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        }
        ::close(fd);
        if (!written)
            throw std::runtime_error("cannot write " + path_.string());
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

const fs::path& oneLineOfLetters()
{
    static const GeneratedFile file("hang-pindle-bench-one-line-letters.txt", gigabyte, true);
    return file.path();
}

const fs::path& oneLineOfNulBytes()
{
    static const GeneratedFile file("hang-pindle-bench-one-line-nul.txt", gigabyte, false);
    return file.path();
}

const fs::path& emptyList()
{
    static const GeneratedFile file("hang-pindle-bench-empty.txt", 0, false);
    return file.path();
}

// A field of /proc/self/status in kB, such as VmHWM (peak) or VmRSS.
std::optional<long> statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

std::size_t entriesRead(const fs::path& file)
{
    return words::readWordList(file).words.size();
}

std::size_t entriesChecked(const fs::path& file)
{
    const words::WordListCheck check = words::checkWordList(file);
    return check.kept + check.refused();
}

// How far the peak resident size rises while one file is read, in MB.
std::optional<double> peakGrowthOfRead(const fs::path& file, std::size_t (*read)(const fs::path&))
{
    // Writing 5 resets the peak to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto before = statusKilobytes("VmRSS");
    const auto held = read(file);
    benchmark::DoNotOptimize(held);
    const auto peak = statusKilobytes("VmHWM");
    if (!before || !peak)
        return std::nullopt;
    return static_cast<double>(*peak - *before) / 1024.0;
}

// Outside the timed loop: the memory of one more read of the file and of the empty list.
void countMemory(benchmark::State& state, const fs::path& file, std::size_t (*read)(const fs::path&))
{
    const auto growth = peakGrowthOfRead(file, read);
    const auto emptyGrowth = peakGrowthOfRead(emptyList(), read);
    if (growth && emptyGrowth) {
        state.counters["peak_rss_growth_MB"] = *growth;
        state.counters["above_empty_MB"] = *growth - *emptyGrowth;
    }
}

void ReadHostileFile(benchmark::State& state, const fs::path& (*file)())
{
    const fs::path& path = file();
    std::size_t entries = 0;
    words::ReadOutcome outcome = words::ReadOutcome::Complete;
    for (auto _ : state) {
        const auto read = words::readWordList(path);
        entries = read.words.size();
        outcome = read.outcome;
        benchmark::DoNotOptimize(entries);
    }
    countMemory(state, path, entriesRead);
    state.counters["entries"] = static_cast<double>(entries);
    if (entries != 0 || outcome != words::ReadOutcome::Complete)
        state.SkipWithError("a one-line file must be read to its end and give no entries");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(gigabyte));
}
BENCHMARK_CAPTURE(ReadHostileFile, OneGigabyteLineOfLetters, oneLineOfLetters)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(ReadHostileFile, OneGigabyteLineOfNulBytes, oneLineOfNulBytes)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void CheckHostileFile(benchmark::State& state, const fs::path& (*file)())
{
    const fs::path& path = file();
    words::WordListCheck check;
    for (auto _ : state) {
        check = words::checkWordList(path);
        benchmark::DoNotOptimize(check.kept);
    }
    countMemory(state, path, entriesChecked);
    if (check.kept != 0 || check.refused() != 1 || check.firstRefused.size() != 1
        || words::exitStatusOf(check) != 1)
        state.SkipWithError("a one-line file must be checked to its end as one refused entry");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(gigabyte));
}
BENCHMARK_CAPTURE(CheckHostileFile, OneGigabyteLineOfLetters, oneLineOfLetters)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
