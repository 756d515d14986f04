#include "ui/hang_person_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLine>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPalette>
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
#include "game/slot_row.h"
#include "ui/friend_word_box.h"
#include "ui/guess_field.h"
#include "ui/main_window_layout.h"
#include "ui/outlined_label.h"
#include "ui/statistics_box.h"
#include "ui/svg_picture.h"
#include "ui/toolkit.h"
#include "ui/twips.h"

namespace ui {

namespace {

const QColor green(0x00, 0xFF, 0x00);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor white(0xFF, 0xFF, 0xFF);

// The window's texts are set in the game's face (prepareApplication() names
// its stand-in).  Sizes are in pixels (9.75 pt and 8.25 pt at 96 dots per
// inch) so that the text fits its fixed boxes whatever the desktop's dots per inch.
enum class FontSize { Large = 13, Small = 11 };

QFont windowFont(FontSize size, bool bold)
{
    QFont font(gameFace());
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

struct LabelLook {
    FontSize size;
    bool bold;
    Qt::Alignment alignment;
};

// A transparent label in green with a thin dark outline, readable over the
// flames, keeping its box whatever its text.
QLabel* greenLabel(QWidget* parent, const char* name, const QString& text, const QRect& box, LabelLook look)
{
    auto* label = new OutlinedLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(windowFont(look.size, look.bold));
    label->setAlignment(look.alignment | Qt::AlignTop);
    setColour(label, QPalette::WindowText, green);
    return label;
}

QWidget* gallowsLine(QWidget* parent, const char* name, const QRect& box)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(box);
    line->setAutoFillBackground(true);
    setColour(line, QPalette::Window, green);
    return line;
}

// Screen-reader texts.  A picture's name says what it shows; the counts say
// where the game stands, as a sighted player reads it off the window.
constexpr std::array<const char*, game::bodyPartCount> bodyPartNames = {
    "Pindle's head", "Pindle's body", "Pindle's arm on the left",
    "Pindle's arm on the right", "Pindle's leg on the left", "Pindle's leg on the right",
};

QString slotName(int position, int shownCount, const QString& letter)
{
    const QString what = letter.isEmpty() ? QStringLiteral("not yet guessed") : letter;
    return QStringLiteral("Letter %1 of %2, %3").arg(position).arg(shownCount).arg(what);
}

// The list's caption is its letters, each followed by a blank, or one blank.
QString guessedLettersName(const QString& caption)
{
    const QString letters = caption.simplified();
    return QStringLiteral("Guessed: ") + (letters.isEmpty() ? QStringLiteral("none") : letters);
}

QString bodyPartsName(int shownCount)
{
    return QStringLiteral("%1 of %2 body parts shown").arg(shownCount).arg(game::bodyPartCount);
}

// The name of a Words menu's item, from its key: "mnuEasy" for "easy".
QString itemNameOfKey(std::string_view key)
{
    QString name = qText(key);
    name[0] = name[0].toUpper();
    return QStringLiteral("mnu") + name;
}

// Each change is an event a screen reader may speak: only real ones are made.
void showText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// Precondition: the control was shown or hidden once on purpose; a child
// left alone shows with its parent whatever isHidden() says before.
void showIf(QWidget* control, bool shown)
{
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

void nameFor(QWidget* control, const QString& name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void describeFor(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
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

    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(design::clientArea);
    clientArea->setAutoFillBackground(true);
    setColour(clientArea, QPalette::Window, lightGrey);
    setCentralWidget(clientArea);
    // The layout holds the window at the client area's size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildControls(clientArea);
    buildMenus();
}

HangPersonWindow::~HangPersonWindow() = default;

// Controls are made back to front, each covering those made before it: the
// body covers the head's lower edge, arms and legs cover the body, and the
// field and the buttons, made last and in their Tab order, lie above all.
void HangPersonWindow::buildControls(QWidget* clientArea)
{
    const auto makeSlot = [this, clientArea](int index) {
        const auto at = static_cast<std::size_t>(index - 1);
        auto* slotLabel = new QLabel(clientArea);
        slotLabel->setObjectName(QStringLiteral("lbl1_%1").arg(index));
        slotLabel->setTextFormat(Qt::PlainText);
        slotLabel->setGeometry(design::lbl1.at(at));
        slotLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        slotLabel->setLineWidth(1);
        slotLabel->setAutoFillBackground(true);
        setColour(slotLabel, QPalette::Window, white);
        setColour(slotLabel, QPalette::WindowText, Qt::black);
        slotLabel->setAlignment(Qt::AlignCenter);
        slotLabel->setFont(windowFont(FontSize::Large, false));
        slotLabel->setAccessibleDescription(QStringLiteral("A letter of the secret word"));
        slotLabel->hide();
        lbl1.at(at) = slotLabel;
    };
    const auto makeBodyPart = [this, clientArea](int index) {
        const auto at = static_cast<std::size_t>(index - 1);
        auto* part = new SvgPicture(QStringLiteral(":/bodypart%1.svg").arg(index), clientArea);
        part->setObjectName(QStringLiteral("imgBodypart_%1").arg(index));
        part->setGeometry(QRect(design::imgBodypart.at(at), part->naturalSize()));
        part->setAlternativeText(QString::fromLatin1(bodyPartNames.at(at)));
        part->hide();
        imgBodypart.at(at) = part;
    };

    imgFire = new SvgPicture(QStringLiteral(":/flames.svg"), clientArea);
    imgFire->setObjectName(QStringLiteral("imgFire"));
    imgFire->setGeometry(design::imgFire);
    imgFire->setAlternativeText(QStringLiteral("Flames"));

    greenLabel(clientArea, "lblGuess", QStringLiteral("Type your guess here:"), design::lblGuess,
               {FontSize::Large, true, Qt::AlignHCenter});
    makeSlot(7);
    gallowsLine(clientArea, "linBase", design::linBase);
    gallowsLine(clientArea, "linPole", design::linPole);
    gallowsLine(clientArea, "linHang", design::linHang);
    gallowsLine(clientArea, "linEnd", design::linEnd);
    for (const int index : {1, 2, 6, 3, 4, 5})
        makeBodyPart(index);
    for (int index = 1; index <= 6; ++index)
        makeSlot(index);

    lblWrong = greenLabel(clientArea, "lblWrong", QString(), design::lblWrong, {FontSize::Large, false, Qt::AlignLeft});
    lblWrong->setWordWrap(true);
    lblWrong->setAccessibleDescription(QStringLiteral("The letters guessed in this game, in alphabetical order"));
    greenLabel(clientArea, "lblWrongGuess", QStringLiteral("Guesses:"), design::lblWrongGuess,
               {FontSize::Large, true, Qt::AlignLeft});
    for (int index = 8; index <= game::slotCount; ++index)
        makeSlot(index);
    greenLabel(clientArea, "lblEnter", QStringLiteral("Just push ENTER to Submit."), design::lblEnter,
               {FontSize::Small, true, Qt::AlignHCenter});
    lblParts = greenLabel(clientArea, "lblParts", QStringLiteral("You only get 6 wrong guesses..."), design::lblParts,
                          {FontSize::Small, true, Qt::AlignHCenter});

    txtGuess = new GuessField(clientArea);
    txtGuess->setObjectName(QStringLiteral("txtGuess"));
    txtGuess->setGeometry(design::txtGuess);
    txtGuess->setFont(windowFont(FontSize::Large, false));
    txtGuess->setMaxLength(1);
    txtGuess->setAlignment(Qt::AlignCenter);
    txtGuess->setContextMenuPolicy(Qt::PreventContextMenu);
    txtGuess->setAccessibleName(QStringLiteral("Your guess, one letter"));
    txtGuess->setAccessibleDescription(QStringLiteral("Type a letter from A to Z, then press Enter"));

    // Outside a dialog there is no default button: Enter in the field is
    // wired to cmdSubmit, and a focused button takes Enter as auto-default.
    const auto commandButton = [clientArea](const char* name, const QString& caption, const QRect& box,
                                            const QString& description) {
        auto* button = new QPushButton(caption, clientArea);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(box);
        button->setFont(windowFont(FontSize::Small, false));
        button->setAutoDefault(true);
        button->setAccessibleDescription(description);
        return button;
    };
    QPushButton* cmdSubmit = commandButton("cmdSubmit", QStringLiteral("Submit Guess"), design::cmdSubmit,
                                           QStringLiteral("Checks the letter in your guess against the word"));
    QPushButton* cmdGive = commandButton("cmdGive", QStringLiteral("Give Up"), design::cmdGive,
                                         QStringLiteral("Shows the word and ends this game"));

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

    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    menuItem(mnuFile, "mnuSubmit", QStringLiteral("&Submit Guess"), Qt::Key_S, &HangPersonWindow::mnuSubmit_Click);
    menuItem(mnuFile, "mnuGive", QStringLiteral("&Give Up"), Qt::Key_G, &HangPersonWindow::mnuGive_Click);
    menuItem(mnuFile, "mnuHint", QStringLiteral("&Hint"), Qt::Key_H, &HangPersonWindow::mnuHint_Click);
    menuItem(mnuFile, "mnuFriend", QStringLiteral("&Word for a Friend..."), Qt::Key_F,
             &HangPersonWindow::mnuFriend_Click);
    menuItem(mnuFile, "mnuDaily", QStringLiteral("Word of the &Day"), Qt::Key_D, &HangPersonWindow::mnuDaily_Click);
    menuItem(mnuFile, "mnuStatistics", QStringLiteral("S&tatistics..."), Qt::Key_T,
             &HangPersonWindow::mnuStatistics_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuLine"));
    menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"), Qt::Key_X, &HangPersonWindow::mnuExit_Click);

    // The words a game is drawn from: one level at a time, the one in play checked.
    QMenu* mnuWords = menuBar()->addMenu(QStringLiteral("&Words"));
    mnuWords->setObjectName(QStringLiteral("mnuWords"));
    auto* levels = new QActionGroup(mnuWords);
    levels->setExclusive(true);
    for (std::size_t at = 0; at < game::allLevels.size(); ++at) {
        const game::Level level = game::allLevels.at(at);
        QAction* item = mnuWords->addAction(qText(game::namesOf(level).caption));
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
    QMenu* mnuTopic = mnuWords->addMenu(QStringLiteral("&Topic"));
    mnuTopic->setObjectName(QStringLiteral("mnuTopic"));
    auto* topics = new QActionGroup(mnuTopic);
    topics->setExclusive(true);
    for (std::size_t at = 0; at < game::allTopics.size(); ++at) {
        const game::TopicNames& names = game::allTopics.at(at);
        QAction* item = mnuTopic->addAction(qText(names.caption));
        item->setObjectName(itemNameOfKey(names.key));
        item->setCheckable(true);
        item->setActionGroup(topics);
        connect(item, &QAction::triggered, this, [this, topic = names.topic] { mnuTopic_Click(topic); });
        topicItems_.at(at) = item;
    }
    showChoices();

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    menuItem(mnuHelp, "mnuRules", QStringLiteral("&Rules of the Game"), Qt::Key_R, &HangPersonWindow::mnuRules_Click);
    menuItem(mnuHelp, "mnuAbout", QStringLiteral("&About the Game"), Qt::Key_A, &HangPersonWindow::mnuAbout_Click);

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
    return lbl1.at(static_cast<std::size_t>(index - 1));
}

QWidget* HangPersonWindow::bodyPart(int index) const
{
    return imgBodypart.at(static_cast<std::size_t>(index - 1));
}

bool HangPersonWindow::Form_Load()
{
    ProcessPendingEvents();
    // The list is read on a second thread while this one draws the flames for
    // the first paint: with a long list the player waits for the longer of
    // the two, not for both.
    auto loading = std::async(std::launch::async, [this] { return session_.load(); });
    imgFire->prepare();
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
    const game::SlotRow row = game::centerSlots(game().wordLength());
    for (std::size_t at = 0; at < lbl1.size(); ++at)
        lbl1.at(at)->move(twips::point(static_cast<int>(row.leftTwips.at(at)), game::slotTopTwips));
    session_.Center();
    showGame();
}

void HangPersonWindow::showGame()
{
    const game::Game& shown = game();
    const int shownSlots = session_.wordOnView() ? shown.wordLength() : 0;
    for (int position = 1; position <= game::slotCount; ++position) {
        QLabel* slotLabel = slot(position);
        const char letter = shown.revealedLetter(position);
        const QString text = letter == '\0' ? QString() : QString(QChar::fromLatin1(letter));
        const bool onView = position <= shownSlots;
        showText(slotLabel, text);
        showIf(slotLabel, onView);
        // Hidden slots go nameless: a reader that ignores their state says nothing.
        nameFor(slotLabel, onView ? slotName(position, shownSlots, text) : QString());
    }

    const QString caption = QString::fromStdString(shown.guessedLettersCaption());
    showText(lblWrong, caption);
    nameFor(lblWrong, guessedLettersName(caption));

    const int partsShown = shown.partsShown();
    const QString partsName = bodyPartsName(partsShown);
    for (int index = 1; index <= game::bodyPartCount; ++index) {
        showIf(bodyPart(index), index <= partsShown);
        describeFor(bodyPart(index), partsName);
    }
    describeFor(lblParts, partsName);
    describeFor(this, qText(session_.description()));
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
    missed->setToolTip(none ? QStringLiteral("You have found every word you lost or gave up on: none is left to play")
                            : QString());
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
