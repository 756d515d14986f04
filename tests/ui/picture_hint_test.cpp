// The picture hint, with the colour emoji font and without it.  The
// PictureHint tests run twice: with the machine's fonts, and in the CTest run
// ui_picture_hints_without_the_emoji_font, where fontconfig reads a file that
// holds the Liberation fonts alone (HANG_PINDLE_TEST_EMOJI_FONT_HIDDEN says
// which run this is).
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "game/messages.h"
#include "tests/support/event_timeout.h"
#include "ui/hang_person_window.h"
#include "ui/picture_font.h"
#include "ui/toolkit.h"
#include "window_fixture.h"

namespace {

bool emojiFontHidden()
{
    return qEnvironmentVariableIsSet("HANG_PINDLE_TEST_EMOJI_FONT_HIDDEN");
}

constexpr std::string_view goose = "\U0001FABF";  // Emoji 15.0, the newest a picture may be
constexpr std::string_view elephant = "\U0001F418";
// An elephant joined to fire, a sequence no emoji version names: the font
// draws the two, not the one.
constexpr std::string_view elephantOnFire = "\U0001F418\u200D\U0001F525";

class PictureHint : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QFontDatabase::families().contains(ui::pictureFace()), !emojiFontHidden())
            << "the font is hidden in one run and found in the other";
        canShowPicture = ui::canDrawPicture;
    }

    // Opens the window on "goose" with the dictionary's hints for it.
    void openWithPicture(std::string_view picture)
    {
        hintsFor = [picture](std::string_view) {
            return dictionary::Hints{.kindOfThing = "It is an animal.", .maskedMeaning = "a web-footed bird",
                                     .picture = std::string(picture)};
        };
        open("goose\n");
    }
};

TEST_F(PictureHint, TheFontDrawsWhatItHasAsOneGlyph)
{
    EXPECT_EQ(ui::canDrawPicture(elephant), !emojiFontHidden());
    EXPECT_EQ(ui::canDrawPicture(goose), !emojiFontHidden());
    EXPECT_FALSE(ui::canDrawPicture(elephantOnFire));
    EXPECT_FALSE(ui::canDrawPicture("g"));
    EXPECT_FALSE(ui::canDrawPicture(""));
}

// The first hint shows the picture, costing a part; the meaning follows.
// Without the font, or without the glyph, the hints are a word's with no picture.
TEST_F(PictureHint, ComesFirstWhenTheFontDrawsItElseTheHintsGoOnUnchanged)
{
    for (const std::string_view picture : {elephant, elephantOnFire}) {
        SCOPED_TRACE(picture);
        boxes.clear();
        openWithPicture(picture);
        press(Qt::Key_H, Qt::ControlModifier);
        press(Qt::Key_H, Qt::ControlModifier);
        const bool drawn = picture == elephant && !emojiFontHidden();
        const game::Message first = drawn ? game::messages::pictureHint(picture, "It is an animal.")
                                          : game::messages::hint("It is an animal.");
        EXPECT_EQ(boxes.shown(),
                  (std::vector<game::Message>{first, game::messages::hint("It means: a web-footed bird.")}));
        EXPECT_EQ(bodyPartsShown(), 2);
        EXPECT_EQ(QApplication::focusWidget(), field());
    }
}

// The real box draws the picture large where its icon would be, in colour,
// over the main window, and names it to no one: a screen reader reads the
// prompt.  HANG_PINDLE_PICTURE_SHOT names a PNG file to keep the screen in.
TEST(PictureBox, DrawsThePictureLargeInColour)
{
    const QTemporaryDir folder;
    QFile list(folder.filePath(QStringLiteral("HangWordList.txt")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("elephant\n");
    list.close();
    ui::HangPersonWindow window(session::SessionSetup{.wordListFile = list.fileName().toStdString()});
    ASSERT_TRUE(window.Form_Load());
    window.showCentred();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test_support::eventTimeoutMs));

    QImage drawn;
    QTimer::singleShot(0, [&drawn] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* picture = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(picture, nullptr);
        drawn = picture->pixmap().toImage();
        if (const QString shot = qEnvironmentVariable("HANG_PINDLE_PICTURE_SHOT"); !shot.isEmpty()) {
            QTest::qWait(100);
            box->screen()->grabWindow(0).save(shot);
        }
        box->done(0);
    });
    ui::ShowMessage(game::messages::pictureHint(elephant, "It is an animal."));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GE(drawn.deviceIndependentSize().width(), 96);
    // An elephant is grey: a good share of its pixels are neither clear nor black nor white.
    int coloured = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            coloured += pixel.alpha() > 200 && pixel.lightness() > 40 && pixel.lightness() < 230 ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, drawn.width() * drawn.height() / 5);
}

}  // namespace
