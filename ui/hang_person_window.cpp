#include "ui/hang_person_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/messages.h"
#include "ui/friend_word_box.h"
#include "ui/gallows_board.h"
#include "ui/guess_field.h"
#include "ui/main_window_layout.h"
#include "ui/main_window_look.h"
#include "ui/statistics_box.h"
#include "ui/svg_picture.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

using look::FontSize;

// The name of a Words menu's item, from its key: "mnuEasy" for "easy".
QString itemNameOfKey(std::string_view key)
{
    QString name = qText(key);
    name[0] = name[0].toUpper();
    return QStringLiteral("mnu") + name;
}

}  // namespace

HangPersonWindow::HangPersonWindow(session::SessionSetup setup, QWidget* parent)
    : QMainWindow(parent)
    , session_(std::move(setup))
{
    setObjectName(QStringLiteral("frmHangPerson"));
    setWindowTitle(gameTitle());
    setWindowIcon(programIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    board_ = new GallowsBoard(this);
    setCentralWidget(board_);
    // The layout holds the window at the client area's size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildControls();
    buildMenus();
}

HangPersonWindow::~HangPersonWindow() = default;

// The field and the buttons, made last and in their Tab order, lie above
// everything on the board.
void HangPersonWindow::buildControls()
{
    QLabel* lblGuess = look::greenLabel(board_, "lblGuess", QCoreApplication::translate("HangPersonWindow", "Type your guess here:"), design::lblGuess,
                                        {FontSize::Large, true, Qt::AlignHCenter});
    QLabel* lblEnter = look::greenLabel(board_, "lblEnter", QCoreApplication::translate("HangPersonWindow", "Just push ENTER to Submit."),
                                        design::lblEnter, {FontSize::Small, true, Qt::AlignHCenter});
    board_->stackCaptions(lblGuess, lblEnter);

    txtGuess = new GuessField(board_);
    txtGuess->setObjectName(QStringLiteral("txtGuess"));
    txtGuess->setGeometry(design::txtGuess);
    txtGuess->setFont(look::windowFont(FontSize::Large, false));
    txtGuess->setMaxLength(1);
    txtGuess->setAlignment(Qt::AlignCenter);
    txtGuess->setContextMenuPolicy(Qt::PreventContextMenu);
    txtGuess->setAccessibleName(QCoreApplication::translate("HangPersonWindow", "Your guess, one letter"));
    txtGuess->setAccessibleDescription(QCoreApplication::translate("HangPersonWindow", "Type a letter from A to Z, then press Enter"));

    // Outside a dialog there is no default button: Enter in the field is
    // wired to cmdSubmit, and a focused button takes Enter as auto-default.
    const auto commandButton = [this](const char* name, const QString& caption, const QRect& box,
                                      const QString& description) {
        auto* button = new QPushButton(caption, board_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(box);
        button->setFont(look::windowFont(FontSize::Small, false));
        button->setAutoDefault(true);
        button->setAccessibleDescription(description);
        return button;
    };
    QPushButton* cmdSubmit = commandButton("cmdSubmit", QCoreApplication::translate("HangPersonWindow", "Submit Guess"), design::cmdSubmit,
                                           QCoreApplication::translate("HangPersonWindow", "Checks the letter in your guess against the word"));
    QPushButton* cmdGive = commandButton("cmdGive", QCoreApplication::translate("HangPersonWindow", "Give Up"), design::cmdGive,
                                         QCoreApplication::translate("HangPersonWindow", "Shows the word and ends this game"));

    connect(cmdSubmit, &QPushButton::clicked, this, &HangPersonWindow::cmdSubmit_Click);
    connect(cmdGive, &QPushButton::clicked, this, &HangPersonWindow::cmdGive_Click);
    connect(txtGuess, &QLineEdit::returnPressed, cmdSubmit, &QPushButton::click);
    connect(txtGuess, &QLineEdit::textChanged, this, &HangPersonWindow::txtGuess_Change);
    connect(txtGuess, &GuessField::pressed, this, &HangPersonWindow::txtGuess_Click);
    connect(txtGuess, &GuessField::keyDown, this, &HangPersonWindow::txtGuess_KeyDown);
}

void HangPersonWindow::buildMenus()
{
    QList<QKeySequence> shortcuts;
    const auto menuItem = [this, &shortcuts](QMenu* menu, const char* name, const QString& caption, Qt::Key letter,
                                             void (HangPersonWindow::*handler)()) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(QKeySequence(Qt::CTRL | letter));
        shortcuts.append(item->shortcut());
        connect(item, &QAction::triggered, this, handler);
    };

    QMenu* mnuFile = menuBar()->addMenu(QCoreApplication::translate("HangPersonWindow", "&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    menuItem(mnuFile, "mnuSubmit", QCoreApplication::translate("HangPersonWindow", "&Submit Guess"), Qt::Key_S, &HangPersonWindow::mnuSubmit_Click);
    menuItem(mnuFile, "mnuGive", QCoreApplication::translate("HangPersonWindow", "&Give Up"), Qt::Key_G, &HangPersonWindow::mnuGive_Click);
    menuItem(mnuFile, "mnuHint", QCoreApplication::translate("HangPersonWindow", "&Hint"), Qt::Key_H, &HangPersonWindow::mnuHint_Click);
    menuItem(mnuFile, "mnuFriend", QCoreApplication::translate("HangPersonWindow", "&Word for a Friend..."), Qt::Key_F,
             &HangPersonWindow::mnuFriend_Click);
    menuItem(mnuFile, "mnuDaily", QCoreApplication::translate("HangPersonWindow", "Word of the &Day"), Qt::Key_D, &HangPersonWindow::mnuDaily_Click);
    menuItem(mnuFile, "mnuStatistics", QCoreApplication::translate("HangPersonWindow", "S&tatistics..."), Qt::Key_T,
             &HangPersonWindow::mnuStatistics_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuLine"));
    menuItem(mnuFile, "mnuExit", QCoreApplication::translate("HangPersonWindow", "E&xit"), Qt::Key_X, &HangPersonWindow::mnuExit_Click);
    // Ctrl+Q ends the program as on every Linux desktop; the menu shows Ctrl+X, the game's own.
    QAction* mnuExit = mnuFile->actions().constLast();
    mnuExit->setShortcuts({mnuExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    shortcuts.append(mnuExit->shortcuts().constLast());

    // The words a game is drawn from: one level at a time, the one in play checked.
    QMenu* mnuWords = menuBar()->addMenu(QCoreApplication::translate("HangPersonWindow", "&Words"));
    mnuWords->setObjectName(QStringLiteral("mnuWords"));
    auto* levels = new QActionGroup(mnuWords);
    levels->setExclusive(true);
    for (std::size_t at = 0; at < game::allLevels.size(); ++at) {
        const game::Level level = game::allLevels.at(at);
        QAction* item = mnuWords->addAction(qText(game::captionOf(level)));
        item->setObjectName(itemNameOfKey(game::keyOf(level)));
        item->setCheckable(true);
        item->setActionGroup(levels);
        connect(item, &QAction::triggered, this, [this, level] { mnuWords_Click(level); });
        levelItems_.at(at) = item;
    }
    // A disabled item's tooltip says why it cannot be chosen.
    mnuWords->setToolTipsVisible(true);

    // What the words are about, combined with the level.
    mnuWords->addSeparator()->setObjectName(QStringLiteral("mnuWordsLine"));
    QMenu* mnuTopic = mnuWords->addMenu(QCoreApplication::translate("HangPersonWindow", "&Topic"));
    mnuTopic->setObjectName(QStringLiteral("mnuTopic"));
    auto* topics = new QActionGroup(mnuTopic);
    topics->setExclusive(true);
    for (std::size_t at = 0; at < game::allTopics.size(); ++at) {
        const game::TopicNames& names = game::allTopics.at(at);
        QAction* item = mnuTopic->addAction(qText(game::captionOf(names.topic)));
        item->setObjectName(itemNameOfKey(names.key));
        item->setCheckable(true);
        item->setActionGroup(topics);
        connect(item, &QAction::triggered, this, [this, topic = names.topic] { mnuTopic_Click(topic); });
        topicItems_.at(at) = item;
    }
    showChoices();

    QMenu* mnuHelp = menuBar()->addMenu(QCoreApplication::translate("HangPersonWindow", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    menuItem(mnuHelp, "mnuRules", QCoreApplication::translate("HangPersonWindow", "&Rules of the Game"), Qt::Key_R, &HangPersonWindow::mnuRules_Click);
    menuItem(mnuHelp, "mnuAbout", QCoreApplication::translate("HangPersonWindow", "&About the Game"), Qt::Key_A, &HangPersonWindow::mnuAbout_Click);

    txtGuess->letShortcutsPass(shortcuts);

    // A menu closed without a choice (Esc, or a click elsewhere) would leave
    // the menu bar holding the keyboard with nothing highlighted, so the next
    // letter would be lost or open a menu: the field takes the keyboard back
    // once the menu is gone.  A choice's own handler runs first and leaves
    // the focus in the field too.
    for (QMenu* menu : {mnuFile, mnuWords, mnuTopic, mnuHelp}) {
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QMetaObject::invokeMethod(this, [this] {
                if (QApplication::activePopupWidget() == nullptr)
                    txtGuess->setFocus();
            }, Qt::QueuedConnection);
        });
    }
}

QLabel* HangPersonWindow::slot(int index) const
{
    return board_->slot(index);
}

QWidget* HangPersonWindow::bodyPart(int index) const
{
    return board_->bodyPart(index);
}

bool HangPersonWindow::Form_Load()
{
    ProcessPendingEvents();
    // The list is read on a second thread while this one draws the flames for
    // the first paint: with a long list the player waits for the longer of
    // the two, not for both.
    auto loading = std::async(std::launch::async, [this] { return session_.load(); });
    board_->prepareFlames();
    const session::Reply loaded = loading.get();
    if (loaded.next != session::Next::NewGame)
        return follow(loaded);
    // A level or topic that cannot be played now gave way, and says so.
    for (const game::Message& box : loaded.boxes)
        ShowMessage(box);
    GetWord();
    Center();
    return true;
}

void HangPersonWindow::showCentred()
{
    ensurePolished();
    layout()->activate();
    const QScreen* screen = this->screen();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
    txtGuess->setFocus();
}

void HangPersonWindow::GetWord()
{
    session_.GetWord();
    showGame();
}

void HangPersonWindow::Center()
{
    board_->centerSlots(game().wordLength());
    session_.Center();
    showGame();
}

void HangPersonWindow::showGame()
{
    board_->showGame(game(), session_.wordOnView());
    look::describeFor(this, qText(session_.description()));
    showChoices();
}

void HangPersonWindow::showChoices()
{
    for (std::size_t at = 0; at < game::allLevels.size(); ++at)
        levelItems_.at(at)->setChecked(game::allLevels.at(at) == session_.level());
    for (std::size_t at = 0; at < game::allTopics.size(); ++at)
        topicItems_.at(at)->setChecked(game::allTopics.at(at).topic == session_.topic());
    QAction* missed = levelItems_.at(static_cast<std::size_t>(game::Level::Missed));
    const bool none = session_.missedWordCount() == std::size_t{0};
    missed->setEnabled(!none);
    missed->setToolTip(none ? QCoreApplication::translate("HangPersonWindow", "You have found every word you lost or gave up on: none is left to play")
                            : QCoreApplication::translate("HangPersonWindow", "Plays every word you missed, whatever the topic"));
}

bool HangPersonWindow::follow(const session::Reply& reply)
{
    for (const game::Message& box : reply.boxes)
        ShowMessage(box);
    switch (reply.next) {
    case session::Next::GoOn:
        return true;
    case session::Next::AskPlayAgain:
        return PlayAgain();
    case session::Next::NewGame:
        startNextGame();
        return true;
    case session::Next::End:
        break;
    }
    if (!reply.complaint.empty())
        std::fprintf(stderr, "hang-pindle: %s\n", reply.complaint.c_str());
    EndProgram(reply.exitStatus);
    return false;
}

void HangPersonWindow::cmdSubmit_Click()
{
    const session::GuessReply reply = session_.submitGuess(txtGuess->text().toStdString());
    if (reply.kind == game::GuessResult::Kind::EmptyField) {
        txtGuess->setFocus();
        return;
    }
    txtGuess->setText(QString::fromStdString(reply.upperCasedField));
    if (reply.kind == game::GuessResult::Kind::Refused) {
        txtGuess->setText(QString());
        return;
    }

    // The guess shows before the first box opens.
    showGame();
    if (!follow(reply))
        return;
    txtGuess->setText(QString());
    txtGuess->setFocus();
}

void HangPersonWindow::cmdGive_Click()
{
    follow(session_.giveUp());
}

bool HangPersonWindow::PlayAgain()
{
    const session::Reply answered = session_.answerPlayAgain(ShowMessage(game::messages::playAgain()));
    // Whatever the answer, the finished word's slots go; on No the rest of
    // the finished game stays on view as the program ends.
    showGame();
    return follow(answered);
}

void HangPersonWindow::startNextGame()
{
    GetWord();
    Center();
    txtGuess->setText(QString());
    txtGuess->setFocus();
}

void HangPersonWindow::txtGuess_Change()
{
    // Only a to z are upper-cased; anything else is refused when submitted.
    const std::string typed = txtGuess->text().toStdString();
    const QString upperCased = QString::fromStdString(game::toUpperAscii(typed));
    if (upperCased != txtGuess->text())
        txtGuess->setText(upperCased);  // runs this handler once more, inside the write
    txtGuess->setCursorPosition(std::min<int>(1, static_cast<int>(txtGuess->text().size())));
}

// The field is emptied by setting its text, which also forgets its undo
// history: an undo key must not bring an emptied letter back.
void HangPersonWindow::txtGuess_Click()
{
    txtGuess->setText(QString());
}

void HangPersonWindow::txtGuess_KeyDown(int key, Qt::KeyboardModifiers)
{
    // Whatever the modifiers: the field is emptied before it acts on the key.
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
        txtGuess->setText(QString());
}

void HangPersonWindow::mnuSubmit_Click()
{
    cmdSubmit_Click();
}

void HangPersonWindow::mnuGive_Click()
{
    cmdGive_Click();
}

void HangPersonWindow::mnuWords_Click(game::Level level)
{
    const session::Reply chosen = session_.chooseLevel(level);
    showGame();
    follow(chosen);
}

void HangPersonWindow::mnuTopic_Click(game::Topic topic)
{
    const session::Reply chosen = session_.chooseTopic(topic);
    showGame();
    follow(chosen);
}

void HangPersonWindow::mnuFriend_Click()
{
    const std::optional<std::string> word = askFriendsWord(this);
    txtGuess->setFocus();
    if (!word)
        return;
    follow(session_.playFriendsWord(*word));
}

void HangPersonWindow::mnuDaily_Click()
{
    follow(session_.playWordOfTheDay());
    txtGuess->setFocus();
}

void HangPersonWindow::mnuHint_Click()
{
    const session::Reply given = session_.hint();
    // The hint's body part and letter show before its box opens; the guess
    // in the field stays where it was.
    showGame();
    if (follow(given))
        txtGuess->setFocus();
}

void HangPersonWindow::mnuStatistics_Click()
{
    std::string whyNot;
    const std::optional<record::Statistics> statistics = session_.statistics(&whyNot);
    if (!statistics) {
        ShowMessage(game::messages::statisticsUnreadable(whyNot));
        return;
    }
    showStatistics(this, *statistics, session_.level(),
                   {.meaningOf = [this](std::string_view word) { return session_.meaningOf(word); },
                    .reset = [this] {
                        if (const std::string why = session_.resetStatistics(); !why.empty())
                            ShowMessage(game::messages::statisticsNotReset(why));
                    }});
    txtGuess->setFocus();
}

void HangPersonWindow::mnuExit_Click()
{
    session_.leave();
    EndProgram();
}

void HangPersonWindow::mnuRules_Click()
{
    ShowMessage(game::messages::rules());
}

void HangPersonWindow::mnuAbout_Click()
{
    ShowMessage(game::messages::about());
}

void HangPersonWindow::closeEvent(QCloseEvent* event)
{
    // The program ends through EndProgram, never by the window closing on its own.
    event->ignore();
    Form_Unload();
}

void HangPersonWindow::Form_Unload()
{
    session_.leave();
    EndProgram();
}

}  // namespace ui
