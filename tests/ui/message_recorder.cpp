/*
 * Takes over the game's message and end-program handlers for as long as the recorder lives. Each
 * box is recorded and passed to the optional look, and each Yes/No question is answered from the
 * front of a queue. The destructor clears both handlers and checks that every scripted answer was
 * asked for.
 */
#include "message_recorder.h"

#include <gtest/gtest.h>

#include "ui/toolkit.h"

MessageRecorder::MessageRecorder()
{
    ui::setMessageHandler([this](const game::Message& message) {
        shown_.push_back(message);
        if (whileShowing_)
            whileShowing_(message);
        if (!game::messages::asksYesOrNo(message))
            return game::Answer::Ok;
        // An unscripted question fails the test but is still answered Yes, so the game can go on.
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << message.title;
            return game::Answer::Yes;
        }
        const game::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
    ui::setEndProgramHandler([this](int exitStatus) {
        ++endCount_;
        exitStatus_ = exitStatus;
        if (whileEnding_)
            whileEnding_();
    });
}

MessageRecorder::~MessageRecorder()
{
    // Both handlers capture this, so they are replaced with empty ones before the recorder goes
    // away.
    ui::setMessageHandler({});
    ui::setEndProgramHandler({});
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were never asked for";
}

void MessageRecorder::answerQuestionsWith(std::initializer_list<game::Answer> answers)
{
    answers_.insert(answers_.end(), answers);
}

std::vector<std::string> MessageRecorder::shownTitles() const
{
    std::vector<std::string> titles;
    for (const game::Message& message : shown_)
        titles.push_back(message.title);
    return titles;
}

void MessageRecorder::clear()
{
    shown_.clear();
    endCount_ = 0;
    exitStatus_ = 0;
}
