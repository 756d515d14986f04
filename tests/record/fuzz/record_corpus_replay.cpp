// Replays every input the record's fuzzer keeps, so each `make test`
// checks the whole corpus against the same rules without a fuzzing run.

#include "tests/record/fuzz/record_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(RecordCorpus, EveryInputKeepsTheRules)
{
    const std::filesystem::path corpus = RECORD_CORPUS_DIR;
    std::size_t replayed = 0;
    for (const auto& item : std::filesystem::directory_iterator(corpus)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(in.good() || in.eof()) << item.path();
        const auto broken = record::checks::findBrokenRule(input);
        EXPECT_FALSE(broken.has_value()) << item.path().filename() << ": " << broken.value_or("");
        ++replayed;
    }
    // The hand-written seeds alone are ten; fewer means the folder moved.
    EXPECT_GE(replayed, 10U);
}

}  // namespace
