#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "game/messages.h"

// Stands in for the game's boxes and its end while it lives: records every
// box and answers Yes/No questions from a script, so a test can play a whole
// game without a modal box blocking it.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The answers to the next Yes/No questions, in order.  A question with no
    // scripted answer fails the test.
    void answerQuestionsWith(std::initializer_list<game::Answer> answers);

    // Runs while a box is "open", to look at the window as the player sees it then.
    void whileShowing(std::function<void(const game::Message&)> look) { whileShowing_ = std::move(look); }
    void whileEnding(std::function<void()> look) { whileEnding_ = std::move(look); }

    const std::vector<game::Message>& shown() const { return shown_; }
    std::vector<std::string> shownTitles() const;
    int endCount() const { return endCount_; }
    // The status of the last end; 0 before any.
    int exitStatus() const { return exitStatus_; }
    void clear();

private:
    std::vector<game::Message> shown_;
    std::deque<game::Answer> answers_;
    int endCount_ = 0;
    int exitStatus_ = 0;
    std::function<void(const game::Message&)> whileShowing_;
    std::function<void()> whileEnding_;
};
