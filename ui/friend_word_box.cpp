/*
 * Builds the modal "Word for a Friend" dialog and checks the typed word before letting it close.
 * The constructor stacks a prompt, a masked field, the rule and a hidden refusal label in one
 * column. accept() asks game::refusalOf for a reason: with none it closes through QDialog::accept,
 * otherwise it shows the reason and reselects the field. askFriendsWord runs the box with exec()
 * and reads word() only after an accepted close.
 */
#include "ui/friend_word_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "game/word_rules.h"
#include "ui/toolkit.h"

namespace ui {

FriendWordBox::FriendWordBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFriendWord"));
    setWindowTitle(QCoreApplication::translate("FriendWordBox", "Word for a Friend"));

    auto* prompt = new QLabel(QCoreApplication::translate("FriendWordBox", "Type a word for your friend to guess:"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("txtFriendWord"));
    // Password echo masks every character, so the word never appears on screen while it is typed.
    field_->setEchoMode(QLineEdit::Password);
    // Room for the longest word, and no more: a longer one is refused anyway.
    field_->setMaxLength(static_cast<int>(game::maxWordLength) + 1);
    field_->setAccessibleName(QCoreApplication::translate("FriendWordBox", "Word for your friend, hidden"));
    prompt->setBuddy(field_);

    auto* rule = new QLabel(qText(game::playableWordRule()), this);
    rule->setObjectName(QStringLiteral("lblFriendRule"));

    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("lblFriendRefusal"));
    refusal_->setWordWrap(true);
    refusal_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FriendWordBox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FriendWordBox::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addWidget(rule);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
    // The dialog takes its layout's size, so showing the refusal label grows the box instead of
    // squeezing the other rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    field_->setFocus();
}

QString FriendWordBox::word() const
{
    return field_->text();
}

void FriendWordBox::accept()
{
    // An empty reason from refusalOf means the word is playable; the field's text goes to the
    // rules as a UTF-8 std::string.
    const std::string why = game::refusalOf(field_->text().toStdString());
    if (why.empty()) {
        QDialog::accept();
        return;
    }
    refusal_->setText(qText(why));
    // The reason is also the label's accessible name, so screen readers hear why the word was
    // refused.
    refusal_->setAccessibleName(qText(why));
    refusal_->show();
    // Selecting the refused word lets the next keystroke replace it.
    field_->selectAll();
    field_->setFocus();
}

std::optional<std::string> askFriendsWord(QWidget* parent)
{
    FriendWordBox box(parent);
    // Cancel, Esc or closing the box returns Rejected, so nothing is read from the field.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.word().toStdString();
}

}  // namespace ui
