/*
 * Shows the player's name and poker totals and passes edits on to the profile. The end-of-editing
 * listener is attached once in awake, while the name and totals are read again at each show.
 * Totals are therefore a snapshot, not a live view.
 */
#include "shell/profile/PlayerInfoDialog.h"

#include <utility>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/profile/ChangeAvatarDialog.h"

void PlayerInfoDialog::bind(Binder& binder) {
    UserDialog::bind(binder);
    binder.component("inputNickname", inputNickname);
    binder.component("txtTotalMatch", txtTotalMatch);
    binder.component("txtWinMatch", txtWinMatch);
    binder.handler("ClickChangeAvatar", [this](const std::string&) { ClickChangeAvatar(); });
}

void PlayerInfoDialog::awake() {
    if (InputField* field = inputNickname.get()) {
        // The field keeps the listener, which may outlast the dialog, so it holds a Ref and tests
        // it instead of capturing this.
        Ref<PlayerInfoDialog> self(this);
        field->addEndEditListener([self](const std::string& nickname) {
            if (self)
                self->OnChangeNickname(nickname);
        });
    }
}

void PlayerInfoDialog::OnShow(std::any value) {
    UserDialog::OnShow(std::move(value));
    if (InputField* field = inputNickname.get())
        field->setText(UserProfile::Instance()->getNickname());
    showPokerStatistics();
}

void PlayerInfoDialog::showPokerStatistics() {
    const UserData* record = UserData::Instance();
    if (!record)
        return;
    // Counted as floats in the record; whole hands are shown.
    const auto& poker = record->UserStatistics.PokerStatistics;
    // The cast drops the fraction and the decimals: std::to_string on a floating value of 12 would
    // give "12.000000", here it gives "12".
    if (txtTotalMatch)
        txtTotalMatch->setText(std::to_string(static_cast<long long>(poker.TotalMatch)));
    if (txtWinMatch)
        txtWinMatch->setText(std::to_string(static_cast<long long>(poker.TotalWinMatch)));
}

void PlayerInfoDialog::OnChangeNickname(const std::string& nickname) {
    if (UserProfile* profile = UserProfile::Instance())
        profile->setNickname(nickname);
}

// Nothing is returned by the chooser. Its items write to the profile, and the avatar pictures that
// listen there change by themselves.
void PlayerInfoDialog::ClickChangeAvatar() {
    if (GameManager* manager = GameManager::Instance())
        manager->OnShowDialog<ChangeAvatarDialog>(kChangeAvatarPath);
}
