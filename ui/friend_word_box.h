#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace ui {

// "Word for a Friend": one player types a word for the other to guess, in a
// field that shows a bullet for each letter.  OK keeps the box open with the
// reason under the field while the word is not playable (game::refusalOf),
// an empty field included; it closes the box only on a playable word.  The
// word is never shown, never named to screen readers, never written down.
//
// Controls are children whose objectName is their name: "txtFriendWord",
// "lblFriendRule", "lblFriendRefusal".
class FriendWordBox final : public QDialog {
    Q_OBJECT

public:
    explicit FriendWordBox(QWidget* parent = nullptr);

    // The word typed, once the box was accepted.
    QString word() const;

    void accept() override;

private:
    QLineEdit* field_ = nullptr;
    QLabel* refusal_ = nullptr;
};

// Shows the box, modal: the word on OK, nullopt on Cancel.
std::optional<std::string> askFriendsWord(QWidget* parent);

}  // namespace ui
