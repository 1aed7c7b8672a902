#pragma once

#include <string>

#include "shell/frame/BaseDialog.h"

// Invites the player to rate the game: its button opens the application's page in
// the app store and remembers, under KEY_RATE, that the player did, so the lobby
// stops offering the dialog. The dialog stays open until its close button.
//
// Handler offered: "OnClickRate" (and the base's "OnCloseDialog").
class RateDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Rate/RateDialog";

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnClickRate();

    // The store page address; set on show.
    std::string link;
};
