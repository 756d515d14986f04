#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "message_recorder.h"
#include "ui/hang_person_window.h"
#include "tests/support/scripted_random.h"

using support::ScriptedRandom;

// A main window on a word list of the test's own, its boxes recorded.
class WindowTest : public ::testing::Test {
protected:
    // Writes the word list (none when wordList is null) and runs the load sequence.
    bool load(const char* wordList, std::vector<float> draws = {0.0f});

    // Loads and shows the window, active, the focus in the entry field, as the player finds it.
    void open(const char* wordList, std::vector<float> draws = {0.0f});

    template <typename Control>
    Control* control(const char* name) const
    {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("no control named ") + name);
        return found;
    }
    QLineEdit* field() const { return control<QLineEdit>("txtGuess"); }
    QString guessedLetters() const { return control<QLabel>("lblWrong")->text(); }

    // Keys go where the keyboard focus is, as the player's do.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& keys);
    // Types the guess and presses Enter.
    static void guess(const QString& keys);

    // The shown slots in order, "_" for an empty one; hidden slots are left out,
    // and a hidden slot before a shown one shows as "?".
    std::string shownSlots() const;
    // How many body parts show; a gap in their order shows as -1.
    int bodyPartsShown() const;

    // What load() gives the session in place of the dictionary's hints, and
    // how it asks whether a picture can be drawn; by default none is.
    session::HintLookup hintsFor{};
    std::function<bool(std::string_view)> canShowPicture{};

    MessageRecorder boxes;
    QTemporaryDir folder;
    std::unique_ptr<ui::HangPersonWindow> window;
};
