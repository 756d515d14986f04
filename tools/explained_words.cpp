// Reads words, one a line, and writes those that the dictionary (WNSEARCHDIR,
// else /usr/share/wordnet) gives a meaning, in the order read.  Exits 1 when
// the dictionary explains none of them, so that a missing dictionary cannot
// empty the word list unnoticed.

#include "dictionary/dictionary.h"

#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    dictionary::Dictionary dictionary;
    std::size_t explained = 0;
    for (std::string word; std::getline(std::cin, word);) {
        if (!dictionary.lookUp(word).empty()) {
            std::cout << word << '\n';
            ++explained;
        }
    }
    std::cout.flush();
    if (explained == 0) {
        std::cerr << "explained_words: the dictionary at " << dictionary::databaseFolder().string()
                  << " explains none of the words read\n";
        return 1;
    }
    return std::cout ? 0 : 1;
}
