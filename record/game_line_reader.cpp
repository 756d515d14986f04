/*
 * add() cuts chunks at LF and gathers a line spread over several chunks in partLine_. finish()
 * handles a last line that has no LF. addLine() drops a CR and treats a header as a switch of
 * form. It parses each line as seven fields, and as six only while sixFieldsRead_ holds.
 */
#include "record/game_line_reader.h"

namespace record {

namespace {

bool isHeader(std::string_view line, std::string_view header)
{
    // The line arrives without its LF, so it is compared with the header minus its last character.
    return line == header.substr(0, header.size() - 1);
}

}  // namespace

void GameLineReader::add(std::string_view chunk, const GameSink& addGame)
{
    while (!chunk.empty()) {
        const std::size_t end = chunk.find('\n');
        const std::string_view piece = chunk.substr(0, end);
        const bool lineEnds = end != std::string_view::npos;
        chunk.remove_prefix(lineEnds ? end + 1 : chunk.size());

        // This is checked before the piece is kept. Once partLine_ plus the piece reaches
        // longestLine, the text is dropped and the line is only counted at its end, which keeps
        // memory bounded.
        if (!lineTooLong_ && partLine_.size() + piece.size() >= longestLine) {
            lineTooLong_ = true;
            partLine_.clear();
        }
        if (lineEnds) {
            if (lineTooLong_)
                ++unreadableLines_;
            else if (partLine_.empty())
                addLine(piece, addGame);
            else
                addLine(partLine_.append(piece), addGame);
            partLine_.clear();
            lineTooLong_ = false;
        } else if (!lineTooLong_) {
            partLine_.append(piece);
        }
    }
}

void GameLineReader::finish(const GameSink& addGame)
{
    if (lineTooLong_)
        ++unreadableLines_;
    else if (!partLine_.empty())
        addLine(partLine_, addGame);
    partLine_.clear();
    lineTooLong_ = false;
}

void GameLineReader::addLine(std::string_view line, const GameSink& addGame)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (isHeader(line, headerLine) || isHeader(line, sixFieldHeaderLine)) {
        sixFieldsRead_ = isHeader(line, sixFieldHeaderLine);
        return;
    }
    std::optional<FinishedGame> game = parseLine(line, LineForm::SevenFields);
    if (game)
        sixFieldsRead_ = false;
    else if (sixFieldsRead_)
        game = parseLine(line, LineForm::SixFields);
    if (!game) {
        ++unreadableLines_;
        return;
    }
    addGame(*game);
}

}  // namespace record
