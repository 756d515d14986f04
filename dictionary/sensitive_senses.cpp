#include "dictionary/sensitive_senses.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace hang_pindle_embedded {
extern const char sensitiveSynsetsFile[];
extern const std::size_t sensitiveSynsetsFileSize;
}  // namespace hang_pindle_embedded

namespace dictionary {

std::vector<wndb::SynsetAddress> parseSensitiveSynsets(std::string_view text)
{
    std::vector<wndb::SynsetAddress> synsets;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos || tab == 0 || tab > 9)
            continue;
        std::uint64_t offset = 0;
        const auto [digitsEnd, error] = std::from_chars(line.data(), line.data() + tab, offset);
        if (error != std::errc{} || digitsEnd != line.data() + tab)
            continue;
        const std::string_view type = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        if (type == "n")
            synsets.push_back({PartOfSpeech::Noun, offset});
        else if (type == "v")
            synsets.push_back({PartOfSpeech::Verb, offset});
    }
    std::sort(synsets.begin(), synsets.end());
    return synsets;
}

std::span<const wndb::SynsetAddress> sensitiveSynsets()
{
    static const std::vector<wndb::SynsetAddress> synsets = parseSensitiveSynsets(
        {hang_pindle_embedded::sensitiveSynsetsFile, hang_pindle_embedded::sensitiveSynsetsFileSize});
    return synsets;
}

}  // namespace dictionary
