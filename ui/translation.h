#pragma once

// The game speaks its player's language: its menus, boxes, hints' kind
// sentences, statistics and command line are translated from the catalogue
// of the language the locale names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
// built into the program; Qt's own buttons from Qt's catalogue, when it is
// installed.  The words, their meanings and their hints' meanings stay
// English: the game is for learning English words.  With no catalogue for
// the language, every text is the game's English.

namespace ui {

// Loads the catalogues and hands the game's to the Qt-free libraries at once
// (game::setTranslator), so that the command line, read before the
// application object exists, is translated too.  Call once, first thing.
void loadTranslations();

// Hands the catalogues to the application object, for every tr() of the
// windows.  Call once, right after it is made.
void installTranslations();

}  // namespace ui
