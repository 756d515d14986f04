#include "ui/toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <utility>

#include "game/version.h"
#include "ui/box_layout.h"
#include "ui/picture_font.h"
#include "ui/svg_picture.h"
#include "ui/translation.h"

namespace ui {

namespace {

MessageHandler& messageHandler()
{
    static MessageHandler handler;
    return handler;
}

EndProgramHandler& endProgramHandler()
{
    static EndProgramHandler handler;
    return handler;
}

// The window a box stands over: the active one, else the game's main window.
// Between two boxes no window is active until the window system gives the
// focus back, and a box made then would stand alone, centred on the screen.
QWidget* ownerOfBox()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
            return window;
    }
    return nullptr;
}

// Qt's own box takes No as its escape button and answers No on Esc and on
// the close button; a stray Esc would then end the game.  A question box
// answers only with the button the player pressed.  A box with one OK button
// closes on Esc and on its close button as usual.
class GameBox final : public QMessageBox {
public:
    explicit GameBox(bool asksYesOrNo)
        : QMessageBox(ownerOfBox())
        , asksYesOrNo_(asksYesOrNo)
    {
        // A box without an owner would otherwise take the application's
        // icon, which the game leaves unset: the desktop's generic one.
        setWindowIcon(programIcon());
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        shown_ = true;
    }

    // Opening or closing the details changes the box's width; it keeps its
    // centre, and so stays over the main window.  The centre is the one the
    // box has now, wherever the window manager placed it, not the one Qt
    // asked for on showing it: the two differ when the window manager
    // places the box itself.
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        const int oldWidth = event->oldSize().width();
        const int newWidth = event->size().width();
        if (shown_ && oldWidth > 0 && newWidth != oldWidth)
            move(x() + (oldWidth - newWidth) / 2, y());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (asksYesOrNo_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // A pressed button ends the box through QDialog::done(), which sends
        // no close event here: this is the window manager's close only.
        if (asksYesOrNo_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool asksYesOrNo_;
    bool shown_ = false;
};

QMessageBox::Icon iconFor(game::MessageStyle style)
{
    switch (style) {
    case game::MessageStyle::Information:
        return QMessageBox::Information;
    case game::MessageStyle::Exclamation:
        return QMessageBox::Warning;
    case game::MessageStyle::Stop:
        return QMessageBox::Critical;
    case game::MessageStyle::YesNo:
    case game::MessageStyle::YesNoDefaultNo:
        break;
    }
    return QMessageBox::NoIcon;
}

// For screen readers: the prompt as one run of plain words, without the
// non-breaking spaces and line breaks that hold its shape on screen.
QString promptAsSpoken(const std::string& prompt)
{
    return QString::fromStdString(prompt).simplified();
}

// The box's own "Show Details..." button shows `details` below its prompt,
// in a read-only text field that a screen reader finds by its name.  The
// game's only details are the meaning of the word a box reveals.  Enter
// presses the box's default button wherever the focus is, as it did before
// the box had a second button; Space presses the focused one.
void offerDetails(QMessageBox& box, const QString& details)
{
    box.setDetailedText(details);
    for (QAbstractButton* button : box.buttons()) {
        auto* detailsButton = qobject_cast<QPushButton*>(button);
        if (detailsButton != nullptr && box.buttonRole(button) == QMessageBox::ActionRole)
            detailsButton->setAutoDefault(false);
    }
    for (auto* detailsField : box.findChildren<QTextEdit*>()) {
        if (detailsField->accessibleName().isEmpty())
            detailsField->setAccessibleName(QCoreApplication::translate("MessageBox", "Meaning of the word"));
    }
}

// A "Copy" button that puts `text` on the clipboard and leaves the box
// open; Enter still presses the box's default button.
void offerCopy(QMessageBox& box, const QString& text)
{
    QPushButton* copyButton = box.addButton(QCoreApplication::translate("MessageBox", "&Copy"), QMessageBox::ActionRole);
    copyButton->setAutoDefault(false);
    copyButton->setAccessibleDescription(QCoreApplication::translate("MessageBox", "Puts the result on the clipboard"));
    // The box closes on any of its buttons' clicks unless the button's own
    // connections are replaced.
    QObject::disconnect(copyButton, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(copyButton, &QAbstractButton::clicked, &box,
                     [text] { QGuiApplication::clipboard()->setText(text); });
}

// A picture hint's picture stands where the icon would, large enough to
// make out at a glance: an inch at 96 dots per inch.
constexpr int pictureSide = 96;

game::Answer showRealMessage(const game::Message& message)
{
    const bool asksYesOrNo = game::messages::asksYesOrNo(message);
    GameBox box(asksYesOrNo);
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setTextFormat(Qt::PlainText);
    const QString spoken = promptAsSpoken(message.prompt);
    box.setAccessibleDescription(spoken);
    if (auto* promptLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        promptLabel->setAccessibleName(spoken);
    box.setIcon(iconFor(message.style));
    if (!message.picture.empty())
        box.setIconPixmap(picturePixmap(message.picture, pictureSide, box.devicePixelRatio()));
    if (!message.details.empty())
        offerDetails(box, QString::fromStdString(message.details));
    if (!message.copyText.empty())
        offerCopy(box, QString::fromStdString(message.copyText));
    if (asksYesOrNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(message.style == game::MessageStyle::YesNoDefaultNo ? QMessageBox::No
                                                                                  : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    layOutBox(box, QString::fromStdString(message.prompt));
    layOutDetails(box);
    box.exec();

    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    if (pressed == QMessageBox::Yes)
        return game::Answer::Yes;
    if (pressed == QMessageBox::No)
        return game::Answer::No;
    return game::Answer::Ok;
}

}  // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(game::gameName));
    QApplication::setApplicationVersion(QString::fromLatin1(game::versionText));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(game::appId));
    QFont::insertSubstitution(gameFace(), QStringLiteral("Liberation Sans"));
    installTranslations();
}

QString gameFace()
{
    return QStringLiteral("MS Sans Serif");
}

QString gameTitle()
{
    return QStringLiteral(" Tolly's ") + QString::fromLatin1(game::gameName);
}

game::Answer ShowMessage(const game::Message& message)
{
    if (const MessageHandler& handler = messageHandler())
        return handler(message);
    return showRealMessage(message);
}

void EndProgram(int exitStatus)
{
    if (const EndProgramHandler& handler = endProgramHandler()) {
        handler(exitStatus);
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Leaves every event loop that runs, a modal box's included.
    QCoreApplication::exit(exitStatus);
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}

void setEndProgramHandler(EndProgramHandler handler)
{
    endProgramHandler() = std::move(handler);
}

}  // namespace ui
