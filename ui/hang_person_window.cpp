#include "ui/hang_person_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/messages.h"
#include "game/slot_row.h"
#include "ui/guess_field.h"
#include "ui/svg_picture.h"
#include "ui/toolkit.h"

namespace ui {

namespace {

// The window is laid out in twips, 15 to the pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QRect pixelRect(int leftTwips, int topTwips, int widthTwips, int heightTwips)
{
    return {pixels(leftTwips), pixels(topTwips), pixels(widthTwips), pixels(heightTwips)};
}

const QColor green(0x00, 0xFF, 0x00);
const QColor lightGrey(0xC0, 0xC0, 0xC0);
const QColor white(0xFF, 0xFF, 0xFF);

constexpr int clientWidth = 508;
constexpr int clientHeight = 528;

// The window's texts are set in "MS Sans Serif".  Where the face is missing,
// Liberation Sans stands in: it has the same widths as the face the layout was
// made with.  Sizes are in pixels (9.75 pt and 8.25 pt at 96 dots per inch) so
// that the text fits its fixed boxes whatever the desktop's dots per inch.
enum class FontSize { Large = 13, Small = 11 };

QFont windowFont(FontSize size, bool bold)
{
    static const bool substituted = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    static_cast<void>(substituted);

    QFont font(QStringLiteral("MS Sans Serif"));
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

// A transparent label in green, keeping its box whatever its text.
QLabel* greenLabel(QWidget* parent, const char* name, const QString& text, const QRect& box, LabelLook look)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    label->setFont(windowFont(look.size, look.bold));
    label->setAlignment(look.alignment | Qt::AlignTop);
    setColour(label, QPalette::WindowText, green);
    return label;
}

// A gallows line from (x1, y1) to (x2, y2) in twips, one pixel wide, both
// end points drawn.
QWidget* gallowsLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(pixels(std::min(x1, x2)), pixels(std::min(y1, y2)),
                      pixels(std::abs(x2 - x1)) + 1, pixels(std::abs(y2 - y1)) + 1);
    line->setAutoFillBackground(true);
    setColour(line, QPalette::Window, green);
    return line;
}

QString resourceName(const char* stem, int index)
{
    return QStringLiteral(":/%1%2.svg").arg(QString::fromLatin1(stem)).arg(index);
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

template <typename Setter>
void changeIfDifferent(const QString& current, const QString& wanted, Setter set)
{
    // Each change is an event a screen reader may speak: only real ones.
    if (current != wanted)
        set(wanted);
}

std::filesystem::path programFolder()
{
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

}  // namespace

HangPersonWindow::HangPersonWindow(std::filesystem::path wordListFolder,
                                   std::unique_ptr<words::RandomSource> random, QWidget* parent)
    : QMainWindow(parent)
    , wordListFolder_(std::move(wordListFolder))
    , random_(std::move(random))
{
    setObjectName(QStringLiteral("frmHangPerson"));
    setWindowTitle(QStringLiteral(" Tolly's Hang Pindle"));
    setWindowIcon(programIcon());
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(clientWidth, clientHeight);
    clientArea->setAutoFillBackground(true);
    setColour(clientArea, QPalette::Window, lightGrey);
    setCentralWidget(clientArea);
    // The layout holds the window at the client area's size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildControls(clientArea);
    buildMenus();
    wireHandlers();
    describeForScreenReaders();
}

HangPersonWindow::~HangPersonWindow() = default;

void HangPersonWindow::buildControls(QWidget* clientArea)
{
    imgFire = new SvgPicture(QStringLiteral(":/flames.svg"), clientArea);
    imgFire->setObjectName(QStringLiteral("imgFire"));
    // Stretched into a box 4 pixels wider and 2 shorter than the client
    // area: its right edge is cut and a grey band shows along the bottom.
    imgFire->setGeometry(pixelRect(0, 0, 7680, 7890));

    const LabelLook largeBoldCentred{FontSize::Large, true, Qt::AlignHCenter};
    const LabelLook largeBoldLeft{FontSize::Large, true, Qt::AlignLeft};
    const LabelLook smallBoldCentred{FontSize::Small, true, Qt::AlignHCenter};
    lblGuess = greenLabel(clientArea, "lblGuess", QStringLiteral("Type your guess here:"),
                          pixelRect(240, 6960, 2415, 255), largeBoldCentred);
    lblWrong = greenLabel(clientArea, "lblWrong", QString(), pixelRect(5040, 720, 1935, 2895),
                          {FontSize::Large, false, Qt::AlignLeft});
    lblWrong->setWordWrap(true);
    lblWrongGuess = greenLabel(clientArea, "lblWrongGuess", QStringLiteral("Guesses:"),
                               pixelRect(5400, 240, 1095, 255), largeBoldLeft);
    lblEnter = greenLabel(clientArea, "lblEnter", QStringLiteral("Just push ENTER to Submit."),
                          pixelRect(2640, 7440, 2535, 255), smallBoldCentred);
    lblParts = greenLabel(clientArea, "lblParts", QStringLiteral("You only get 6 wrong guesses..."),
                          pixelRect(4560, 2880, 2895, 255), smallBoldCentred);

    for (int index = 1; index <= game::slotCount; ++index) {
        auto* slotLabel = new QLabel(clientArea);
        slotLabel->setObjectName(QStringLiteral("lbl1_%1").arg(index));
        slotLabel->setTextFormat(Qt::PlainText);
        // Slots stand at 600-twip steps until Center() places them for a word.
        slotLabel->setGeometry(pixelRect(240 + game::slotPitchTwips * (index - 1), game::slotTopTwips,
                                         game::slotSizeTwips, game::slotSizeTwips));
        slotLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        slotLabel->setLineWidth(1);
        slotLabel->setAutoFillBackground(true);
        setColour(slotLabel, QPalette::Window, white);
        setColour(slotLabel, QPalette::WindowText, Qt::black);
        slotLabel->setAlignment(Qt::AlignCenter);
        slotLabel->setFont(windowFont(FontSize::Large, false));
        slotLabel->hide();
        lbl1[static_cast<std::size_t>(index)] = slotLabel;
    }

    struct BodyPartBox {
        int leftTwips;
        int topTwips;
    };
    // Each part at its natural size; together they make Pindle hanging from the rope.
    static constexpr std::array<BodyPartBox, game::bodyPartCount> bodyPartBoxes = {{
        {1560, 720},   // head
        {1680, 1680},  // body
        {1200, 1680},  // arm reaching to the left
        {2610, 1260},  // arm raised to the upper right
        {1680, 2360},  // left leg
        {2505, 2145},  // right leg
    }};
    for (int index = 1; index <= game::bodyPartCount; ++index) {
        auto* part = new SvgPicture(resourceName("bodypart", index), clientArea);
        part->setObjectName(QStringLiteral("imgBodypart_%1").arg(index));
        const BodyPartBox& box = bodyPartBoxes[static_cast<std::size_t>(index - 1)];
        part->setGeometry(QRect(QPoint(pixels(box.leftTwips), pixels(box.topTwips)), part->naturalSize()));
        part->hide();
        imgBodypart[static_cast<std::size_t>(index)] = part;
    }

    linEnd = gallowsLine(clientArea, "linEnd", 2160, 240, 2160, 720);
    linHang = gallowsLine(clientArea, "linHang", 4440, 240, 2160, 240);
    linPole = gallowsLine(clientArea, "linPole", 4440, 5880, 4440, 240);
    linBase = gallowsLine(clientArea, "linBase", 2520, 5880, 6240, 5880);

    txtGuess = new GuessField(clientArea);
    txtGuess->setObjectName(QStringLiteral("txtGuess"));
    txtGuess->setGeometry(pixelRect(2640, 6840, 1215, 495));
    txtGuess->setFont(windowFont(FontSize::Large, false));
    txtGuess->setMaxLength(1);
    txtGuess->setAlignment(Qt::AlignCenter);
    txtGuess->setContextMenuPolicy(Qt::PreventContextMenu);

    // Outside a dialog there is no default button: Enter in the field is
    // wired to cmdSubmit, and a focused button takes Enter as auto-default.
    const auto commandButton = [clientArea](const char* name, const QString& caption, const QRect& box) {
        auto* button = new QPushButton(caption, clientArea);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(box);
        button->setFont(windowFont(FontSize::Small, false));
        button->setAutoDefault(true);
        return button;
    };
    cmdSubmit = commandButton("cmdSubmit", QStringLiteral("Submit Guess"), pixelRect(4440, 6840, 1215, 495));
    cmdGive = commandButton("cmdGive", QStringLiteral("Give Up"), pixelRect(6120, 6855, 1215, 465));

    const auto slotAt = [this](int index) -> QWidget* { return slot(index); };
    const auto partAt = [this](int index) -> QWidget* { return bodyPart(index); };
    const std::initializer_list<QWidget*> backToFront = {
        imgFire, lblGuess, slotAt(7), linBase, linPole, linHang, linEnd,
        partAt(1), partAt(2), partAt(6), partAt(3), partAt(4), partAt(5),
        slotAt(1), slotAt(2), slotAt(3), slotAt(4), slotAt(5), slotAt(6),
        lblWrong, lblWrongGuess,
        slotAt(8), slotAt(9), slotAt(10), slotAt(11), slotAt(12),
        lblEnter, lblParts,
        txtGuess, cmdSubmit, cmdGive,
    };
    for (QWidget* control : backToFront)
        control->raise();

    QWidget::setTabOrder(txtGuess, cmdSubmit);
    QWidget::setTabOrder(cmdSubmit, cmdGive);

    txtGuess->setAccessibleName(QStringLiteral("Your guess, one letter"));
    txtGuess->setAccessibleDescription(QStringLiteral("Type a letter from A to Z, then press Enter"));
    cmdSubmit->setAccessibleDescription(QStringLiteral("Checks the letter in your guess against the word"));
    cmdGive->setAccessibleDescription(QStringLiteral("Shows the word and ends this game"));
    lblWrong->setAccessibleDescription(QStringLiteral("The letters guessed in this game, in alphabetical order"));
    imgFire->setAlternativeText(QStringLiteral("Flames"));
    for (int index = 1; index <= game::slotCount; ++index)
        slot(index)->setAccessibleDescription(QStringLiteral("A letter of the secret word"));
    for (int index = 1; index <= game::bodyPartCount; ++index) {
        imgBodypart[static_cast<std::size_t>(index)]->setAlternativeText(
            QString::fromLatin1(bodyPartNames[static_cast<std::size_t>(index - 1)]));
    }
}

void HangPersonWindow::buildMenus()
{
    const auto menuItem = [this](QMenu* menu, const char* name, const QString& caption, Qt::Key letter) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(QKeySequence(Qt::CTRL | letter));
        return item;
    };

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSubmit = menuItem(mnuFile, "mnuSubmit", QStringLiteral("&Submit Guess"), Qt::Key_S);
    mnuGive = menuItem(mnuFile, "mnuGive", QStringLiteral("&Give Up"), Qt::Key_G);
    mnuLine = mnuFile->addSeparator();
    mnuLine->setObjectName(QStringLiteral("mnuLine"));
    mnuExit = menuItem(mnuFile, "mnuExit", QStringLiteral("E&xit"), Qt::Key_X);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuRules = menuItem(mnuHelp, "mnuRules", QStringLiteral("&Rules of the Game"), Qt::Key_R);
    mnuAbout = menuItem(mnuHelp, "mnuAbout", QStringLiteral("&About the Game"), Qt::Key_A);

    txtGuess->letShortcutsPass({mnuSubmit->shortcut(), mnuGive->shortcut(), mnuExit->shortcut(),
                                mnuRules->shortcut(), mnuAbout->shortcut()});
}

void HangPersonWindow::wireHandlers()
{
    connect(cmdSubmit, &QPushButton::clicked, this, &HangPersonWindow::cmdSubmit_Click);
    connect(cmdGive, &QPushButton::clicked, this, &HangPersonWindow::cmdGive_Click);
    connect(txtGuess, &QLineEdit::returnPressed, cmdSubmit, &QPushButton::click);
    connect(txtGuess, &QLineEdit::textChanged, this, &HangPersonWindow::txtGuess_Change);
    connect(txtGuess, &GuessField::pressed, this, &HangPersonWindow::txtGuess_Click);
    connect(txtGuess, &GuessField::keyDown, this, &HangPersonWindow::txtGuess_KeyDown);

    connect(mnuSubmit, &QAction::triggered, this, &HangPersonWindow::mnuSubmit_Click);
    connect(mnuGive, &QAction::triggered, this, &HangPersonWindow::mnuGive_Click);
    connect(mnuExit, &QAction::triggered, this, &HangPersonWindow::mnuExit_Click);
    connect(mnuRules, &QAction::triggered, this, &HangPersonWindow::mnuRules_Click);
    connect(mnuAbout, &QAction::triggered, this, &HangPersonWindow::mnuAbout_Click);
}

QLabel* HangPersonWindow::slot(int index) const
{
    return lbl1.at(static_cast<std::size_t>(index));
}

QWidget* HangPersonWindow::bodyPart(int index) const
{
    return imgBodypart.at(static_cast<std::size_t>(index));
}

bool HangPersonWindow::Form_Load()
{
    if (!random_)
        random_ = std::make_unique<words::TimeSeededRandom>(words::secondsSinceLocalMidnight());
    lblWrong->setText(QStringLiteral(" "));
    ProcessPendingEvents();

    const std::filesystem::path folder = wordListFolder_.empty() ? programFolder() : wordListFolder_;
    // The list is read on a second thread while this one draws the flames for
    // the first paint: with a long list the player waits for the longer of
    // the two, not for both.
    auto reading = std::async(std::launch::async, words::readWordList, folder / "HangWordList.txt");
    imgFire->prepare();
    words::WordListRead read = reading.get();
    if (read.words.empty()) {
        ShowMessage(game::messages::noWords());
        EndProgram();
        return false;
    }
    wordList_ = std::move(read.words);

    GetWord();
    Center();
    describeForScreenReaders();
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
    std::string word = words::drawWord(wordList_, *random_);
    if (game_)
        game_->startNewGame(std::move(word));
    else
        game_.emplace(std::move(word));
}

void HangPersonWindow::Center()
{
    const game::SlotRow row = game::centerSlots(game_->wordLength());
    for (int index = 1; index <= game::slotCount; ++index) {
        const float leftTwips = row.leftTwips[static_cast<std::size_t>(index - 1)];
        slot(index)->move(pixels(static_cast<int>(leftTwips)), pixels(game::slotTopTwips));
    }
    for (int index = 1; index <= row.shownCount; ++index)
        slot(index)->show();
}

void HangPersonWindow::ResetSlots()
{
    for (int index = 1; index <= game::slotCount; ++index)
        slot(index)->clear();
}

void HangPersonWindow::cmdSubmit_Click()
{
    const game::GuessResult result = game_->submitGuess(txtGuess->text().toStdString());
    if (result.kind == game::GuessResult::Kind::EmptyField) {
        txtGuess->setFocus();
        return;
    }
    txtGuess->setText(QString::fromStdString(result.upperCasedField));
    if (result.kind == game::GuessResult::Kind::Refused) {
        txtGuess->setText(QString());
        return;
    }

    const char guess = result.upperCasedField.front();
    for (int position = 1; position <= game_->wordLength(); ++position) {
        if (game_->revealedLetter(position) == guess)
            slot(position)->setText(QString(QChar::fromLatin1(guess)));
    }
    lblWrong->setText(QString::fromStdString(game_->guessedLettersCaption()));
    if (result.kind == game::GuessResult::Kind::NewWrong)
        bodyPart(game_->partsShown())->show();
    describeForScreenReaders();
    for (const game::Message& announcement : result.announcements)
        ShowMessage(announcement);
    if (result.gameOver && !PlayAgain())
        return;

    txtGuess->setText(QString());
    txtGuess->setFocus();
}

void HangPersonWindow::cmdGive_Click()
{
    ShowMessage(game_->giveUp());
    PlayAgain();
}

bool HangPersonWindow::PlayAgain()
{
    const game::Answer answer = ShowMessage(game::messages::playAgain());
    const int finishedWordLength = game_->wordLength();
    for (int index = 1; index <= finishedWordLength; ++index)
        slot(index)->hide();
    describeForScreenReaders();
    if (answer == game::Answer::No) {
        EndProgram();
        return false;
    }

    lblWrong->setText(QStringLiteral(" "));
    GetWord();
    for (int index = 1; index <= game::bodyPartCount; ++index)
        bodyPart(index)->hide();
    ResetSlots();
    Center();
    describeForScreenReaders();
    txtGuess->setText(QString());
    txtGuess->setFocus();
    return true;
}

void HangPersonWindow::describeForScreenReaders()
{
    int shownSlots = 0;
    for (int index = 1; index <= game::slotCount; ++index)
        shownSlots += slot(index)->isHidden() ? 0 : 1;
    // Hidden slots go nameless: a reader that ignores their state says nothing.
    for (int index = 1; index <= game::slotCount; ++index) {
        QLabel* slotLabel = slot(index);
        const QString name = slotLabel->isHidden() ? QString() : slotName(index, shownSlots, slotLabel->text());
        changeIfDifferent(slotLabel->accessibleName(), name, [slotLabel](const QString& text) {
            slotLabel->setAccessibleName(text);
        });
    }

    changeIfDifferent(lblWrong->accessibleName(), guessedLettersName(lblWrong->text()),
                      [this](const QString& text) { lblWrong->setAccessibleName(text); });

    int shownParts = 0;
    for (int index = 1; index <= game::bodyPartCount; ++index)
        shownParts += bodyPart(index)->isHidden() ? 0 : 1;
    const QString partsCount = bodyPartsName(shownParts);
    for (QWidget* control : {bodyPart(1), bodyPart(2), bodyPart(3), bodyPart(4), bodyPart(5), bodyPart(6),
                             static_cast<QWidget*>(lblParts)}) {
        changeIfDifferent(control->accessibleDescription(), partsCount,
                          [control](const QString& text) { control->setAccessibleDescription(text); });
    }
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

void HangPersonWindow::mnuExit_Click()
{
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
    EndProgram();
}

}  // namespace ui
