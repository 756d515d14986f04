// Replays every input the record's fuzzer keeps, with its checks.

#include "tests/record/fuzz/record_checks.h"
#include "tests/support/corpus_replay.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordCorpus, EveryInputKeepsTheRules)
{
    support::replayCorpus(RECORD_CORPUS_DIR, 10, record::checks::findBrokenRule);
}

}  // namespace
