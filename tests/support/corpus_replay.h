#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace support {

// Feeds every file of a fuzzer's corpus to the fuzzer's own checks, so each
// `make test` holds the whole corpus to the same rules without a fuzzing
// run.  Each input that breaks a rule fails the test, named; fewer than
// `atLeast` inputs (the hand-written seeds) means the folder moved.
template <typename FindBrokenRule>
void replayCorpus(const std::filesystem::path& corpus, std::size_t atLeast, FindBrokenRule findBrokenRule)
{
    std::size_t replayed = 0;
    for (const auto& item : std::filesystem::directory_iterator(corpus)) {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(in.good() || in.eof()) << item.path();
        const std::optional<std::string> broken = findBrokenRule(std::string_view(input));
        EXPECT_FALSE(broken.has_value()) << item.path().filename() << ": " << broken.value_or("");
        ++replayed;
    }
    EXPECT_GE(replayed, atLeast);
}

}  // namespace support
