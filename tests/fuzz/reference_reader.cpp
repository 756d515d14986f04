#include "tests/fuzz/reference_reader.h"

#include <optional>

namespace words::reference {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// LF, CR LF and a lone CR each end a line.  What follows the last line end
// is one more line unless it is empty.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// A comma ends a field, and so does the line end; a line that ends just
// after a comma has one more (empty) field.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        // Blanks before a field are dropped.
        while (i < line.size() && isBlank(line[i]))
            ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            // A quoted field runs to the next quote, or to the line end when
            // no quote follows; what follows the closing quote up to the next
            // comma is dropped.
            ++i;
            while (i < line.size() && line[i] != '"')
                field += line[i++];
            while (i < line.size() && line[i] != ',')
                ++i;
        } else {
            while (i < line.size() && line[i] != ',')
                field += line[i++];
            // Blanks at the end of an unquoted field are dropped.
            while (!field.empty() && isBlank(field.back()))
                field.pop_back();
        }
        fields.push_back(field);
        if (i == line.size())
            return fields;
        ++i;  // the comma
    }
}

// Nothing when the field is kept: 1 to 12 letters a to z or A to Z, and
// nothing else.  Otherwise the first fault met from left to right.
std::optional<RefusalReason> faultOf(const std::string& field)
{
    if (field.empty())
        return RefusalReason::Empty;
    std::size_t letters = 0;
    for (const char c : field) {
        if (!isLetter(c))
            return RefusalReason::NotALetter;
        ++letters;
        if (letters == 13)
            return RefusalReason::TooLong;
    }
    return std::nullopt;
}

}  // namespace

Read readWordList(std::string_view text)
{
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());

    Read read;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t line = 1; line <= lines.size(); ++line) {
        for (const std::string& field : fieldsOf(lines[line - 1])) {
            if (const auto fault = faultOf(field)) {
                read.refused.push_back({line, *fault, field.substr(0, refusedFieldStartBytes)});
                continue;
            }
            read.kept.push_back(field);
            // The list is full: nothing after its last entry is read.
            if (read.kept.size() == wordListCapacity) {
                read.outcome = ReadOutcome::CapacityReached;
                return read;
            }
        }
    }
    return read;
}

}  // namespace words::reference
