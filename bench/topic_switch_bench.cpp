// Switching topic: the positions of a topic's words in a list.  The first
// switch (cold) parses the built-in topic table and works out the topic of
// every entry of the list; a later one (warm) scans the topics kept.
// Targets: at most 50 ms on the bundled list and 250 ms on a list of
// 500,000 words (the reader's capacity), cold.
//
//   make bench   (or: cmake --build build/bench --target topic_switch_bench)
//
// Lists: 0 the bundled list; 1 a generated list of 499,999 entries, the
// bundled words as they are, in capitals, with endings that send them
// through the morphology (s, ed, ing, es), and random letters.
// LevelTopicCounts gives, as counters, how many words each level's list
// holds of each topic ("all" being the bundled list).

#include "game/level.h"
#include "game/topic.h"
#include "words/built_in_lists.h"
#include "words/topics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using game::Topic;

const words::WordList& bundledList()
{
    static const words::WordList list = [] {
        auto read = words::readWordList(BUNDLED_WORD_LIST);
        if (read.words.empty())
            throw std::runtime_error("the bundled list did not load");
        return std::move(read.words);
    }();
    return list;
}

const words::WordList& generatedList()
{
    static const words::WordList list = [] {
        const words::WordList& bundled = bundledList();
        std::mt19937 random(20261214);
        std::uniform_int_distribution<std::size_t> length(3, 12);
        std::uniform_int_distribution<int> letter('a', 'z');
        std::string text;
        for (std::size_t index = 0; index < words::wordListCapacity; ++index) {
            std::string word(bundled.entry(index % bundled.size() + 1));
            switch (index / bundled.size()) {
            case 0: break;
            case 1:
                std::transform(word.begin(), word.end(), word.begin(),
                               [](char c) { return static_cast<char>(std::toupper(c)); });
                break;
            case 2: word += "s"; break;
            case 3: word += "ed"; break;
            case 4: word += "ing"; break;
            case 5: word += "es"; break;
            default:
                word.resize(length(random));
                std::generate(word.begin(), word.end(), [&] { return static_cast<char>(letter(random)); });
            }
            text.append(word.substr(0, 12)).append("\n");
        }
        return words::parseWordList(text).words;
    }();
    return list;
}

const words::WordList& listOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? bundledList() : generatedList();
}

// Each iteration as the first choice of a topic in a run: the table parsed,
// every entry's topic worked out, the positions of animals taken.
void FirstTopicSwitch(benchmark::State& state)
{
    const words::WordList& list = listOf(state);
    for (auto _ : state) {
        const auto table = words::TopicTable::parse(words::builtInTopicTableText());
        const words::ListTopics topics(list, table);
        benchmark::DoNotOptimize(topics.positionsOf(Topic::Animals).data());
    }
    state.counters["words"] = static_cast<double>(list.size());
}
BENCHMARK(FirstTopicSwitch)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The table alone, parsed.
void ParseTopicTable(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(words::TopicTable::parse(words::builtInTopicTableText()).size());
    state.counters["entries"] = static_cast<double>(words::builtInTopicTable().size());
}
BENCHMARK(ParseTopicTable)->Unit(benchmark::kMillisecond);

// Later switches: the topics kept, each iteration the positions of the next topic.
void LaterTopicSwitch(benchmark::State& state)
{
    const words::ListTopics topics(listOf(state));
    std::size_t next = 0;
    for (auto _ : state) {
        const Topic topic = game::allTopics.at(1 + next++ % (game::allTopics.size() - 1)).topic;
        benchmark::DoNotOptimize(topics.positionsOf(topic).data());
    }
    state.counters["words"] = static_cast<double>(listOf(state).size());
}
BENCHMARK(LaterTopicSwitch)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void LevelTopicCounts(benchmark::State& state)
{
    const auto level = game::allLevels.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(std::string(game::keyOf(level)));
    const words::WordList graded = level == game::Level::All ? words::WordList{} : words::builtInList(level);
    const words::WordList& list = level == game::Level::All ? bundledList() : graded;
    for (auto _ : state) {
        const words::ListTopics topics(list);
        for (const auto& description : game::allTopics)
            state.counters[std::string(description.key)] = static_cast<double>(topics.countOf(description.topic));
    }
}
BENCHMARK(LevelTopicCounts)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
