/*
 * Reads single lines of the database's files: index lines, data lines (either just the
 * lexicographer file and gloss, or also the words and pointers), tag counts of cntlist.rev and
 * exception lines; it also builds file names, sense keys and the forms that morphology tries.
 * Every parser walks its line with Fields and reads numbers only through decimal or hexadecimal,
 * which take a field only when all of it is digits of the allowed width. parseSynsetLinks first
 * runs parseDataLine on the same line, so it accepts only lines that check also accepts, then
 * reads the line again from its start. indexSpelling and detachedForms give the spellings that
 * lookups search for.
 */
#include "dictionary/wndb.h"

#include "game/word_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <span>

namespace dictionary::wndb {

namespace {

// Longer than any word of letters alone in the database.
constexpr std::size_t maxWordBytes = 64;

// The space-separated fields of a line, one at a time; several spaces count
// as one.  A carriage return that ends the line is no part of its last field;
// one anywhere else is, as it is for the binary search.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line)
    {
        // Only a CR that ends the line is cut, so the last field never carries it; a CR inside the
        // line stays part of its field.
        if (rest_.ends_with('\r'))
            rest_.remove_suffix(1);
    }

    std::optional<std::string_view> next()
    {
        // Skipping leading spaces first lets a run of several spaces count as one separator;
        // nullopt once only spaces are left.
        const auto start = rest_.find_first_not_of(' ');
        if (start == std::string_view::npos)
            return std::nullopt;
        rest_.remove_prefix(start);
        // For the last field find gives npos, and min makes the field run to the end of the line.
        const auto end = std::min(rest_.find(' '), rest_.size());
        const std::string_view field = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return field;
    }

    // What is left after the fields taken so far.
    std::string_view rest() const noexcept { return rest_; }

private:
    std::string_view rest_;
};

// A decimal number of at most nine digits, so that every count and offset
// of a hostile file stays far from overflow.
std::optional<std::uint64_t> decimal(std::optional<std::string_view> field)
{
    // Nine digits give at most 999,999,999, so sums and products of such counts and offsets stay
    // far within 64 bits.
    if (!field || field->empty() || field->size() > 9)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), value);
    // The whole field must be digits: "12a" stops from_chars before the 'a' and is refused rather
    // than read as 12.
    if (error != std::errc{} || end != field->data() + field->size())
        return std::nullopt;
    return value;
}

// A number of exactly `digits` hexadecimal digits, as the data files write
// w_cnt, lex_id and a pointer's source/target.
std::optional<std::uint64_t> hexadecimal(std::optional<std::string_view> field, std::size_t digits)
{
    // The width must match exactly: with two digits w_cnt "0a" gives 10, while "a" or "00a" is
    // refused.
    if (!field || field->size() != digits)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), value, 16);
    if (error != std::errc{} || end != field->data() + field->size())
        return std::nullopt;
    return value;
}

// An adjective's word may end in a syntactic marker: "galore(ip)".
std::string_view withoutSyntacticMarker(std::string_view word)
{
    if (word.ends_with(')')) {
        // The last '(' is taken, and it may not be the first byte, so a word written only as "(p)"
        // stays whole; "galore(ip)" gives "galore".
        const auto open = word.rfind('(');
        if (open != std::string_view::npos && open > 0)
            return word.substr(0, open);
    }
    return word;
}

// The part of speech of a pointer's pos field: n, v, a, s or r.
std::optional<PartOfSpeech> partOfSpeechOfType(std::string_view type)
{
    if (type == "n")
        return PartOfSpeech::Noun;
    if (type == "v")
        return PartOfSpeech::Verb;
    if (type == "a" || type == "s")
        return PartOfSpeech::Adjective;
    if (type == "r")
        return PartOfSpeech::Adverb;
    return std::nullopt;
}

std::string_view fileStem(PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case PartOfSpeech::Noun: return "noun";
    case PartOfSpeech::Verb: return "verb";
    case PartOfSpeech::Adjective: return "adj";
    case PartOfSpeech::Adverb: return "adv";
    }
    // Reached only by a value outside the four enumerators.
    return "noun";
}

// The pos field of an index line and the ss_type of a data line; an
// adjective's synset may also be a satellite, 's'.
bool isTypeOf(std::string_view field, PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case PartOfSpeech::Noun: return field == "n";
    case PartOfSpeech::Verb: return field == "v";
    case PartOfSpeech::Adjective: return field == "a" || field == "s";
    case PartOfSpeech::Adverb: return field == "r";
    }
    return false;
}

// Fields begin at the line's first byte: a line that begins with a blank is
// a licence line, or one whose first field the binary search would not see.
bool startsWithAField(std::string_view line)
{
    // A leading CR is refused for the same reason as a leading space.
    return !line.empty() && line.front() != ' ' && line.front() != '\r';
}

bool isPrintableAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

struct DetachmentRule {
    std::string_view suffix;
    std::string_view ending;
};

constexpr std::array<DetachmentRule, 8> nounRules{{
    {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"},
}};
constexpr std::array<DetachmentRule, 8> verbRules{{
    {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""},
}};
constexpr std::array<DetachmentRule, 4> adjectiveRules{{
    {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"},
}};

std::span<const DetachmentRule> rulesOf(PartOfSpeech partOfSpeech)
{
    switch (partOfSpeech) {
    case PartOfSpeech::Noun: return nounRules;
    case PartOfSpeech::Verb: return verbRules;
    case PartOfSpeech::Adjective: return adjectiveRules;
    case PartOfSpeech::Adverb: return {};
    }
    return {};
}

}  // namespace

std::string indexFileName(PartOfSpeech partOfSpeech)
{
    return "index." + std::string(fileStem(partOfSpeech));
}

std::string dataFileName(PartOfSpeech partOfSpeech)
{
    return "data." + std::string(fileStem(partOfSpeech));
}

std::string exceptionFileName(PartOfSpeech partOfSpeech)
{
    return std::string(fileStem(partOfSpeech)) + ".exc";
}

std::size_t SynsetAddressHash::operator()(const SynsetAddress& address) const noexcept
{
    // Multiplying the offset by four leaves room to add the part of speech, so one offset in two
    // data files gives two keys: offset 100 hashes 400 plus the enumerator's value.
    return std::hash<std::uint64_t>()(address.offset * 4 + static_cast<std::uint64_t>(address.partOfSpeech));
}

std::optional<IndexLine> parseIndexLine(std::string_view line, PartOfSpeech partOfSpeech, std::size_t maxOffsets)
{
    if (!startsWithAField(line))
        return std::nullopt;
    Fields fields(line);
    IndexLine parsed;
    parsed.lemma = fields.next().value_or("");
    const auto pos = fields.next();
    // isTypeOf takes "s" for adjectives, but an index line never writes a satellite's type, so "s"
    // is refused here.
    if (!pos || !isTypeOf(*pos, partOfSpeech) || *pos == "s")
        return std::nullopt;
    const auto synsetCount = decimal(fields.next());
    const auto pointerCount = decimal(fields.next());
    // A synset count of zero is refused, so a line kept with maxOffsets above zero holds at least
    // one offset.
    if (!synsetCount || *synsetCount == 0 || !pointerCount)
        return std::nullopt;
    // The pointer symbols are only counted past; a missing one means the line is too short.
    for (std::uint64_t pointer = 0; pointer < *pointerCount; ++pointer) {
        if (!fields.next())
            return std::nullopt;
    }
    const auto senseCount = decimal(fields.next());
    const auto taggedSenseCount = decimal(fields.next());
    if (!senseCount || !taggedSenseCount)
        return std::nullopt;
    for (std::uint64_t synset = 0; synset < *synsetCount; ++synset) {
        const auto offset = decimal(fields.next());
        if (!offset)
            return std::nullopt;
        // Every one of synset_cnt offsets is still read and checked past maxOffsets, so a broken
        // tail refuses the whole line.
        if (parsed.synsetOffsets.size() < maxOffsets)
            parsed.synsetOffsets.push_back(*offset);
    }
    return parsed;
}

std::optional<DataLine> parseDataLine(std::string_view line, std::uint64_t offset, PartOfSpeech partOfSpeech)
{
    if (!startsWithAField(line))
        return std::nullopt;
    Fields fields(line);
    // lex_filenum is read only when the first field equals the requested offset; a nullopt or a
    // different number, as after a seek into the middle of a line, gives nullopt.
    const auto lexicographerFile = decimal(fields.next()) == offset ? decimal(fields.next()) : std::nullopt;
    if (!lexicographerFile)
        return std::nullopt;
    const auto synsetType = fields.next();
    if (!synsetType || !isTypeOf(*synsetType, partOfSpeech))
        return std::nullopt;
    const std::string_view rest = fields.rest();
    // The gloss begins after the first " | " of what follows ss_type.
    const auto bar = rest.find(" | ");
    if (bar == std::string_view::npos)
        return std::nullopt;
    std::string_view gloss = rest.substr(bar + 3);
    // Trailing spaces and CRs are cut; a gloss of blanks alone becomes empty and is refused below.
    const auto last = gloss.find_last_not_of(" \r");
    gloss = last == std::string_view::npos ? std::string_view() : gloss.substr(0, last + 1);
    if (gloss.empty() || gloss.size() > maxGlossBytes || !isPrintableAscii(gloss))
        return std::nullopt;
    return DataLine{*lexicographerFile, gloss};
}

std::optional<SynsetLinks> parseSynsetLinks(std::string_view line, std::uint64_t offset, PartOfSpeech partOfSpeech)
{
    const auto dataLine = parseDataLine(line, offset, partOfSpeech);
    if (!dataLine)
        return std::nullopt;
    Fields fields(line);
    // The offset and lex_filenum were checked by parseDataLine; these calls only step past them.
    fields.next();
    fields.next();
    SynsetLinks links;
    links.lexicographerFile = dataLine->lexicographerFile;
    links.satellite = fields.next() == "s";
    const auto wordCount = hexadecimal(fields.next(), 2);
    if (!wordCount || *wordCount == 0)
        return std::nullopt;
    for (std::uint64_t word = 0; word < *wordCount; ++word) {
        const auto text = fields.next();
        const auto lexId = hexadecimal(fields.next(), 1);
        // A "|" where a word or lex_id should be means the gloss was reached with fewer words than
        // w_cnt.
        if (!text || !lexId || text == "|")
            return std::nullopt;
        links.words.push_back({std::string(withoutSyntacticMarker(*text)), static_cast<unsigned>(*lexId)});
    }
    const auto pointerCount = fields.next();
    // p_cnt must be written as three digits, such as "003".
    if (!pointerCount || pointerCount->size() != 3)
        return std::nullopt;
    const auto pointers = decimal(pointerCount);
    if (!pointers)
        return std::nullopt;
    for (std::uint64_t pointer = 0; pointer < *pointers; ++pointer) {
        const auto symbol = fields.next();
        const auto target = decimal(fields.next());
        const auto targetType = fields.next();
        const auto words = hexadecimal(fields.next(), 4);
        const auto targetPartOfSpeech = targetType ? partOfSpeechOfType(*targetType) : std::nullopt;
        if (!symbol || !target || !targetPartOfSpeech || !words || symbol == "|")
            return std::nullopt;
        // The four hexadecimal digits hold the source word in the high byte and the target word in
        // the low one: "0102" gives source 1 and target 2, "0000" a semantic pointer.
        links.pointers.push_back({std::string(*symbol), {*targetPartOfSpeech, *target},
                                  static_cast<unsigned>(*words >> 8), static_cast<unsigned>(*words & 0xff)});
    }
    return links;
}

std::string senseKey(std::string_view lemma, PartOfSpeech partOfSpeech, const SynsetLinks& synset, unsigned lexId,
                     const SynsetWord* head)
{
    // A satellite's ss_type is 5 whatever partOfSpeech is; any other synset takes its enumerator's
    // value plus one.
    const int synsetType = synset.satellite ? 5 : static_cast<int>(partOfSpeech) + 1;
    char numbers[48];
    // "%%" writes the '%' itself; lex_filenum and lex_id get two digits at least, and nine digits
    // of lex_filenum still fit the buffer.
    std::snprintf(numbers, sizeof numbers, "%%%d:%02llu:%02u:", synsetType,
                  static_cast<unsigned long long>(synset.lexicographerFile), lexId);
    std::string key = std::string(lemma) + numbers;
    // Example: lemma "galore" in a satellite of lex file 0 with lex_id 0, head "Abundant" with
    // lex_id 0, gives "galore%5:00:00:abundant:00"; a satellite given no head ends in "::" like
    // any other synset.
    if (synset.satellite && head != nullptr) {
        key += lowerCase(head->word);
        std::snprintf(numbers, sizeof numbers, ":%02u", head->lexId);
        key += numbers;
    } else {
        key += ":";
    }
    return key;
}

std::optional<std::uint64_t> parseTagCount(std::string_view line)
{
    if (!startsWithAField(line))
        return std::nullopt;
    Fields fields(line);
    // The sense key is skipped; sense_number must still be a number, and tag_cnt is the value
    // given.
    fields.next();
    if (!decimal(fields.next()))
        return std::nullopt;
    return decimal(fields.next());
}

std::vector<std::string_view> parseExceptionLine(std::string_view line)
{
    std::vector<std::string_view> baseForms;
    if (!startsWithAField(line))
        return baseForms;
    Fields fields(line);
    // The inflected form is skipped; only the base forms after it are kept.
    fields.next();
    while (baseForms.size() < maxExceptionBaseForms) {
        const auto baseForm = fields.next();
        if (!baseForm)
            break;
        baseForms.push_back(*baseForm);
    }
    return baseForms;
}

std::string_view takeLine(std::string_view& text)
{
    // Without an LF end is the text's size, so the whole text is the line and text becomes empty.
    const auto end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // The CR of a CR LF ending is dropped after cutting at the LF.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<std::string> indexSpelling(std::string_view word)
{
    // maxWordBytes bounds the copy that lowerCase makes.
    if (word.empty() || word.size() > maxWordBytes)
        return std::nullopt;
    if (!std::all_of(word.begin(), word.end(), game::isAsciiLetter))
        return std::nullopt;
    return lowerCase(word);
}

std::vector<std::string> detachedForms(std::string_view word, PartOfSpeech partOfSpeech)
{
    std::vector<std::string> forms;
    for (const auto& rule : rulesOf(partOfSpeech)) {
        // The strict size test keeps a letter before the ending, so "s" alone detaches nothing;
        // the verb "goes" gives "goe" then "go", one form for each rule that matches, in the
        // table's order.
        if (word.size() > rule.suffix.size() && word.ends_with(rule.suffix))
            forms.push_back(std::string(word.substr(0, word.size() - rule.suffix.size())) + std::string(rule.ending));
    }
    return forms;
}

}  // namespace dictionary::wndb
