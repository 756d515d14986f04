// append_games FILE COUNT WORD: appends COUNT won games of WORD, numbered
// in their wrong guesses and hints (numbered_game.h) so that each line can be
// told apart by a reader that knows the writer's word.  Exits 1 at the first
// failure.

#include "record/record_file.h"
#include "tests/record/numbered_game.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    const std::filesystem::path file = argv[1];
    const int count = std::atoi(argv[2]);
    for (int i = 0; i < count; ++i) {
        const auto [wrongGuesses, hintsUsed] = record::testing::partsOfGame(i);
        const record::FinishedGame game{std::chrono::system_clock::now(), game::Level::Easy, argv[3],
                                        record::Outcome::Won, wrongGuesses, hintsUsed};
        const std::string why = record::appendGame(file, game);
        if (!why.empty()) {
            std::fprintf(stderr, "game %d: %s\n", i, why.c_str());
            return 1;
        }
    }
    return 0;
}
