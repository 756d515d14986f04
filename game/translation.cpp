/*
 * Keeps the front end's translator in one file-level pointer and sends each translate() call
 * through it, giving back the English source while none is installed; filled() then puts numbered
 * arguments into the translated text.
 */
#include "game/translation.h"

#include <vector>

namespace game {

namespace {

Translator installedTranslator = nullptr;

}  // namespace

void setTranslator(Translator translator) noexcept
{
    installedTranslator = translator;
}

std::string translate(const char* context, const char* source)
{
    return installedTranslator == nullptr ? std::string(source) : installedTranslator(context, source);
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> byNumber(arguments);
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool placeHolder = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        // Anything but %1 to %9 gets a number equal to the argument count, so its character is
        // copied; with two arguments, "%3" stays as written.
        const std::size_t number = placeHolder ? static_cast<std::size_t>(text[at + 1] - '1') : byNumber.size();
        if (number < byNumber.size()) {
            result += byNumber[number];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

}  // namespace game
