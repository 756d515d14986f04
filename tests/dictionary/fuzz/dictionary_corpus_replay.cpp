// Replays every input the dictionary's fuzzer keeps, with its checks.

#include "tests/dictionary/fuzz/dictionary_checks.h"
#include "tests/support/corpus_replay.h"

#include <gtest/gtest.h>

namespace {

TEST(DictionaryCorpus, EveryInputKeepsTheRules)
{
    support::replayCorpus(DICTIONARY_CORPUS_DIR, 10, dictionary::checks::findBrokenRule);
}

}  // namespace
