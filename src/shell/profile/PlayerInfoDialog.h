#pragma once

#include <any>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/profile/UserDialog.h"

// The player information dialog: the avatar, name and coins (self-updating labels in
// its template), a name field and the way to the avatar chooser.
//
// File fields: "inputNickname" (the name field: filled with the current name on show,
// its end of editing renames the player), "txtTotalMatch" and "txtWinMatch" (optional:
// poker hands finished and won, filled on show). Handlers offered: "ClickChangeAvatar",
// "OnCloseDialog".
class PlayerInfoDialog : public UserDialog {
  public:
    static constexpr const char* kChangeAvatarPath = "GUI/Dialogs/UserInfo/ChangeAvatar";

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    // The name as entered; every nickname label shows it and the record is saved.
    void OnChangeNickname(const std::string& nickname);
    void ClickChangeAvatar();

    Ref<InputField> inputNickname;
    Ref<Text> txtTotalMatch;
    Ref<Text> txtWinMatch;

  protected:
    void awake() override;

  private:
    void showPokerStatistics();
};
