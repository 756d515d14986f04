// Replays every input the dictionary's fuzzer keeps, so each `make test`
// checks the whole corpus against the same rules without a fuzzing run.

#include "tests/dictionary/fuzz/dictionary_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(DictionaryCorpus, EveryInputKeepsTheRules)
{
    const std::filesystem::path corpus = DICTIONARY_CORPUS_DIR;
    std::size_t replayed = 0;
    for (const auto& item : std::filesystem::directory_iterator(corpus)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(in.good() || in.eof()) << item.path();
        const auto broken = dictionary::checks::findBrokenRule(input);
        EXPECT_FALSE(broken.has_value()) << item.path().filename() << ": " << broken.value_or("");
        ++replayed;
    }
    // The hand-written seeds alone are ten; fewer means the folder moved.
    EXPECT_GE(replayed, 10U);
}

}  // namespace
