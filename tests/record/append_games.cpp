// append_games FILE COUNT WORD: appends COUNT won games of WORD, numbered
// in their wrong guesses and hints so that each line can be told apart by a
// reader that knows the writer's word.  Exits 1 at the first failure.

#include "record/record_file.h"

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
        const record::FinishedGame game{std::chrono::system_clock::now(), game::Level::Easy, argv[3],
                                        record::Outcome::Won, i % 6, (i / 6) % 6};
        const std::string why = record::appendGame(file, game);
        if (!why.empty()) {
            std::fprintf(stderr, "game %d: %s\n", i, why.c_str());
            return 1;
        }
    }
    return 0;
}
