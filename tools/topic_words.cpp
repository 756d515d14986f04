// Makes the table of words' topics (words/data/topics.tsv) from the
// dictionary (WNSEARCHDIR, else /usr/share/wordnet), written to standard
// output in words::TopicTable's text form.
//
// A word's topic is that of the sense its hints describe
// (dictionary::Hints::lexicographerFile).  The words judged are every lemma
// of 1 to 12 letters a to z in the four index files, every inflected form of
// the exception files, every form from which the game's rules of detachment
// reach a lemma ("clades" from "clade"), and the words read from standard
// input, one a line (the shipped lists and the dictionary of English words;
// others are skipped).  A word the dictionary does not know is left to the
// rules.
//
// The table lists every lemma of a topic.  Any other word judged is listed
// only where the game, looking up its base forms in the table by the
// morphology's rules, would give it another topic than its hints: "geese"
// (an exception) as animals, "boxing" (a sport, no topic, though "box" is a
// thing) as any.  So the table stays small, and for every word judged the
// game finds the topic its hints give.  Exits 1 when the dictionary gives no
// topic at all, so that a missing dictionary cannot empty the table unnoticed.

#include "dictionary/dictionary.h"
#include "dictionary/wndb.h"
#include "game/topic.h"
#include "words/topics.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

bool isCandidate(std::string_view word)
{
    return !word.empty() && word.size() <= 12 &&
           word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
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

        // Every form from which the rules of detachment reach a lemma: the
        // forms a player's list may hold that the game finds through it.
        for (const std::string& lemma : lemmas) {
            for (const auto& [suffix, ending] : words::detachmentRules()) {
                if (lemma.size() > ending.size() && lemma.ends_with(ending)) {
                    std::string form = lemma.substr(0, lemma.size() - ending.size()).append(suffix);
                    if (form.size() <= 12)
                        others.push_back(std::move(form));
                }
            }
        }
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());

        dictionary::Dictionary dictionary;
        // The topic of each word judged; nullopt for a word the dictionary
        // does not know, whose topic is left to the rules.
        std::map<std::string, std::optional<game::Topic>, std::less<>> judged;
        const auto topicOfHints = [&](const std::string& word) {
            const auto [at, isNew] = judged.try_emplace(word);
            if (isNew) {
                if (const int file = dictionary.hintsFor(word).lexicographerFile; file != -1)
                    at->second = game::topicOfLexicographerFile(file);
            }
            return at->second;
        };

        words::TopicTable table;
        for (const std::string& lemma : lemmas) {
            if (const auto topic = topicOfHints(lemma); topic && *topic != game::Topic::Any)
                table.set(lemma, *topic);
        }
        bool anyTopic = table.size() != 0;
        // An entry added can change what the morphology gives a longer
        // word ("buildings" through "building"): repeat until none changes.
        for (bool changed = true; changed;) {
            changed = false;
            for (const auto* words : {&lemmas, &others}) {
                for (const std::string& word : *words) {
                    const auto topic = topicOfHints(word);
                    if (topic && table.topicOf(word) != *topic) {
                        table.set(word, *topic);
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
