// Makes the table of words' topics (words/data/topics.tsv) from the
// dictionary (WNSEARCHDIR, else /usr/share/wordnet), written to standard
// output in words::TopicTable's text form.
//
// A word's topic is that of the sense its hints describe
// (dictionary::Hints::lexicographerFile).  The words judged are every lemma
// of 1 to 12 letters a to z in the four index files, every inflected form of
// the exception files, and the words read from standard input, one a line
// (the bundled list and the dictionary of English words, so that the forms
// players' lists hold are judged too; others are skipped).
//
// The table lists every lemma of a topic.  Any other word judged is listed
// only where the game, looking up its base forms in the table by the
// morphology's rules, would give it another topic than its hints: "geese"
// (an exception) as animals, "building" (no topic, though "build" is an
// action) as any.  So the table stays small, and for every word judged the
// game finds the topic its hints give.  Exits 1 when the dictionary gives no
// topic at all, so that a missing dictionary cannot empty the table unnoticed.

#include "dictionary/dictionary.h"
#include "dictionary/wndb.h"
#include "game/topic.h"
#include "words/topics.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

bool isCandidate(std::string_view word)
{
    return !word.empty() && word.size() <= 12 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

// The first field of each line of a database file; the index files' licence
// lines begin with a blank, and are skipped.
void addFirstFields(const std::filesystem::path& file, std::vector<std::string>& words)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    for (std::string line; std::getline(in, line);) {
        const std::string first = line.substr(0, line.find(' '));
        if (isCandidate(first))
            words.push_back(first);
    }
}

}  // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    try {
        const auto folder = dictionary::databaseFolder();
        std::vector<std::string> lemmas;
        std::vector<std::string> others;
        for (const auto partOfSpeech : dictionary::wndb::partsOfSpeech) {
            addFirstFields(folder / dictionary::wndb::indexFileName(partOfSpeech), lemmas);
            addFirstFields(folder / dictionary::wndb::exceptionFileName(partOfSpeech), others);
        }
        for (std::string word; std::getline(std::cin, word);) {
            if (isCandidate(word))
                others.push_back(word);
        }

        dictionary::Dictionary dictionary;
        std::map<std::string, game::Topic> judged;
        const auto topicOfHints = [&](const std::string& word) {
            const auto [at, isNew] = judged.try_emplace(word, game::Topic::Any);
            if (isNew)
                at->second = game::topicOfLexicographerFile(dictionary.hintsFor(word).lexicographerFile);
            return at->second;
        };

        words::TopicTable table;
        for (const std::string& lemma : lemmas) {
            if (const auto topic = topicOfHints(lemma); topic != game::Topic::Any)
                table.set(lemma, topic);
        }
        bool anyTopic = table.size() != 0;
        // An entry added can change what the morphology gives a longer
        // word ("buildings" through "building"): repeat until none changes.
        for (bool changed = true; changed;) {
            changed = false;
            for (const auto* words : {&lemmas, &others}) {
                for (const std::string& word : *words) {
                    const auto topic = topicOfHints(word);
                    if (table.topicOf(word) != topic) {
                        table.set(word, topic);
                        changed = true;
                    }
                }
            }
        }
        if (!anyTopic) {
            std::cerr << "topic_words: the dictionary at " << folder.string() << " gives no word a topic\n";
            return 1;
        }
        std::cout << table.text();
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "topic_words: " << error.what() << '\n';
        return 1;
    }
}
