#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts a player reads are written in English where they are made, in
// the Qt-free libraries too, and put into the player's language by whatever
// front end shows them.  A text is translated by its context and its English
// source, as Qt's catalogues look texts up, so the catalogue tools find every
// call of game::translate() (whose arguments must be string literals) and
// every GAME_TRANSLATE_NOOP() in the sources.
//
// The English texts are the game's own: with no translator installed, or a
// catalogue that lacks a text, game::translate() gives the source unchanged.

// Marks a literal for the catalogue where it cannot be translated at once (a
// table built at compile time); it is translated where it is shown, with the
// same context.
#define GAME_TRANSLATE_NOOP(context, text) text

namespace game {

// Looks `source` up in the player's language; gives it back when the
// catalogue holds no translation.  Both are null-terminated UTF-8.
using Translator = std::string (*)(const char* context, const char* source);

// Installs the front end's translator, or none (null) for English.  Called
// once at start, before any text is made: the texts are not made again.
void setTranslator(Translator translator) noexcept;

// `source` in the player's language, UTF-8.
std::string translate(const char* context, const char* source);

// `text` with each place-holder %1 to %9 replaced by the argument of that
// number, in one pass, so that an argument holding "%2" is kept as it is.  A
// place-holder with no argument stays, so a faulty translation shows its
// fault instead of losing text.
std::string filled(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace game
