/*
 * Replays the record in order through GameLineReader into a set of upper-cased words. A win erases
 * its word and any other outcome inserts it, so the set ends with the words whose last game was
 * not won.
 */
#include "record/missed_words.h"

#include "game/word_rules.h"

namespace record {

void MissedWordsReader::add(std::string_view chunk)
{
    lines_.add(chunk, [this](const FinishedGame& game) { addGame(game); });
}

void MissedWordsReader::addGame(const FinishedGame& game)
{
    std::string word = game::toUpperAscii(game.word);
    if (game.outcome == Outcome::Won)
        words_.erase(word);
    else
        words_.insert(std::move(word));
}

std::vector<std::string> MissedWordsReader::finish()
{
    lines_.finish([this](const FinishedGame& game) { addGame(game); });
    return {words_.begin(), words_.end()};
}

std::vector<std::string> missedWordsOf(std::string_view recordBytes)
{
    MissedWordsReader reader;
    reader.add(recordBytes);
    return reader.finish();
}

}  // namespace record
