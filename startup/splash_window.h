#pragma once

#include "ui/drawn_widget.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <future>

class QTimer;

namespace ui {
class SvgPicture;
}

namespace startup {

// A line of text centred at the top of its box.  It is drawn, not laid out:
// making it looks up no font, so the splash never waits for the font system
// to reach the screen.  Screen readers hear it as static text, its text
// unless another alternative text is set.
class SplashCaption final : public ui::DrawnWidget {
    Q_OBJECT

public:
    SplashCaption(QString text, int pointSize, QWidget* parent);
    const QString& text() const noexcept { return text_; }
    int pointSize() const noexcept { return pointSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int pointSize_;
};

// The borderless window that opens every run: the title, Pindle, eight noose
// frames added one every 250 ms, then "LOADING......"; 4000 ms after it was
// loaded it hands over to the main window and hides itself for good, its
// native window destroyed.
class SplashWindow final : public QWidget {
public:
    // Creates, loads and shows the main window.  Returns false when the
    // program ended instead (no playable word: the player saw "NO WORDS!").
    using MainWindowOpener = std::function<bool()>;

    static constexpr int nooseFrameCount = 8;
    static constexpr int nooseIntervalMs = 250;
    static constexpr int handOverDelayMs = 4000;

    explicit SplashWindow(MainWindowOpener openMainWindow, QWidget* parent = nullptr);

    // Shows the window centred on its screen.  Both timers start counting
    // from construction, as the window's load.
    void showCentred();

    // Timer handlers, public so that a test can tick them one at a time.
    void tmrNoose_Timer();
    void tmrVisible_Timer();

    // The last noose frame shown: -1 before the first tick, 7 after the eighth.
    std::int16_t frameIndex() const noexcept { return frameIndex_; }

    QTimer* tmrNoose() const noexcept { return tmrNoose_; }
    QTimer* tmrVisible() const noexcept { return tmrVisible_; }
    SplashCaption* lblLoading() const noexcept { return lblLoading_; }
    QWidget* Noose(int index) const { return noose_.at(static_cast<std::size_t>(index)); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();

    MainWindowOpener openMainWindow_;
    std::int16_t frameIndex_ = -1;
    QTimer* tmrNoose_ = nullptr;
    QTimer* tmrVisible_ = nullptr;
    SplashCaption* lblLoading_ = nullptr;
    ui::SvgPicture* image1_ = nullptr;
    std::future<void> titleFontLookedUp_;  // waited for on destruction
    std::array<QWidget*, nooseFrameCount> noose_{};
};

}  // namespace startup
