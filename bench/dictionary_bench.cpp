// What a lookup in the installed dictionary costs: the time per word with
// its base forms found, over 1,000 words spread evenly through the bundled
// list, and the heap memory a lookup holds; the same for a word's hints; then
// a dictionary whose index is one 1 GB line.  Targets: median <= 1 ms per
// word, <= 1 MB held; median <= 5 ms per word's hints.
//
//   cmake --build build/bench --target dictionary_bench && build/bench/bench/dictionary_bench
//
// Counters: median_us, p90_us and max_us per word (each word timed on its
// own); peak_heap_bytes is the most heap memory that one lookup held at any
// moment (counted by this program's operator new), open_heap_bytes what a
// Dictionary holds between lookups once 1,000 words have opened its files.  The database is the
// one the game reads (WNSEARCHDIR, else /usr/share/wordnet); the 1 GB file is
// made in the temporary folder before its first lookup and removed at the end.

#include "dictionary/dictionary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<std::size_t> heapBytes{0};
std::atomic<std::size_t> heapPeak{0};

void* allocate(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    const std::size_t now = heapBytes += malloc_usable_size(block);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void release(void* block) noexcept
{
    if (block == nullptr)
        return;
    heapBytes -= malloc_usable_size(block);
    std::free(block);
}

// The most heap memory held while work runs, above what was held before it.
template <typename Work>
std::size_t peakHeapOf(Work&& work)
{
    const std::size_t before = heapBytes.load();
    heapPeak = before;
    work();
    return heapPeak.load() - before;
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* block) noexcept
{
    release(block);
}
void operator delete[](void* block) noexcept
{
    release(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t sampleSize = 1000;

// Every (size / 1000)th word of the bundled list.
const std::vector<std::string>& sampleWords()
{
    static const std::vector<std::string> sample = [] {
        std::ifstream list(BUNDLED_WORD_LIST);
        std::vector<std::string> all;
        for (std::string word; std::getline(list, word);)
            all.push_back(word);
        std::vector<std::string> picked;
        for (std::size_t word = 0; word < sampleSize && !all.empty(); ++word)
            picked.push_back(all[word * all.size() / sampleSize]);
        return picked;
    }();
    return sample;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Times each word of the sample on its own through lookUp(dictionary, word).
template <typename LookUp>
void timeEachWord(benchmark::State& state, LookUp&& lookUp)
{
    const auto& words = sampleWords();
    if (words.size() != sampleSize) {
        state.SkipWithError("cannot read the bundled word list");
        return;
    }
    std::vector<double> microseconds;
    std::size_t explained = 0;
    std::size_t peakHeap = 0;
    for (auto _ : state) {
        microseconds.clear();
        explained = 0;
        for (const auto& word : words) {
            std::size_t found = 0;
            const auto start = Clock::now();
            peakHeap = std::max(peakHeap, peakHeapOf([&] { found = lookUp(word); }));
            microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            explained += found > 0 ? 1 : 0;
        }
    }
    state.counters["median_us"] = percentile(microseconds, 0.5);
    state.counters["p90_us"] = percentile(microseconds, 0.9);
    state.counters["max_us"] = percentile(microseconds, 1.0);
    state.counters["peak_heap_bytes"] = static_cast<double>(peakHeap);
    state.counters["explained"] = static_cast<double>(explained);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
    if (explained == 0)
        state.SkipWithError("no dictionary: set WNSEARCHDIR or install wordnet-base");
}

// What the game does when it reveals a word: open the dictionary, look the
// word up, make the details text.
void MeaningOfEachWord(benchmark::State& state)
{
    timeEachWord(state, [](const std::string& word) { return dictionary::meaningOf(word).size(); });
}
BENCHMARK(MeaningOfEachWord)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the game does when the player asks a hint: open the dictionary, find
// the word's most frequent sense, mask its kind and meaning.
void HintsForEachWord(benchmark::State& state)
{
    timeEachWord(state, [](const std::string& word) {
        const auto hints = dictionary::hintsFor(word);
        return hints.kindOfThing.size() + hints.maskedMeaning.size();
    });
}
BENCHMARK(HintsForEachWord)->Unit(benchmark::kMillisecond)->Iterations(3);

// One dictionary whose files stay open, as the word-list filter uses it.
void LookUpWithOpenFiles(benchmark::State& state)
{
    const std::size_t before = heapBytes.load();
    dictionary::Dictionary database;
    timeEachWord(state, [&](const std::string& word) { return database.lookUp(word).size(); });
    state.counters["open_heap_bytes"] = static_cast<double>(heapBytes.load() - before);
}
BENCHMARK(LookUpWithOpenFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// A dictionary folder whose index.noun is one line of 1 GB of letters; the
// other files are the installed ones, linked.
class OneGigabyteLineDictionary {
public:
    OneGigabyteLineDictionary() : folder_(fs::temp_directory_path() / "hang-pindle-bench-dictionary")
    {
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        for (const auto& file : fs::directory_iterator(dictionary::databaseFolder()))
            fs::create_symlink(file.path(), folder_ / file.path().filename());
        fs::remove(folder_ / "index.noun");
        const int fd = ::open((folder_ / "index.noun").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create the 1 GB index");
        const std::string block(std::size_t{1} << 20, 'k');
        bool written = true;
        for (int megabyte = 0; written && megabyte < 1024; ++megabyte)
            written = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
        ::close(fd);
        if (!written)
            throw std::runtime_error("cannot write the 1 GB index");
    }
    OneGigabyteLineDictionary(const OneGigabyteLineDictionary&) = delete;
    OneGigabyteLineDictionary& operator=(const OneGigabyteLineDictionary&) = delete;
    ~OneGigabyteLineDictionary()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

// The nouns give nothing, the other parts of speech what they always give.
void OneGigabyteIndexLine(benchmark::State& state)
{
    static const OneGigabyteLineDictionary hostile;
    std::size_t peakHeap = 0;
    std::size_t entries = 0;
    for (auto _ : state) {
        peakHeap = std::max(peakHeap, peakHeapOf([&] {
            entries = dictionary::Dictionary(hostile.folder()).lookUp("boxes").size();
        }));
    }
    state.counters["peak_heap_bytes"] = static_cast<double>(peakHeap);
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(OneGigabyteIndexLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
