// Replays every input the word-list reader's fuzzer keeps, with its checks.

#include "tests/fuzz/word_list_checks.h"
#include "tests/support/corpus_replay.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListCorpus, EveryInputKeepsTheRules)
{
    support::replayCorpus(WORD_LIST_CORPUS_DIR, 12, words::checks::findBrokenRule);
}

}  // namespace
