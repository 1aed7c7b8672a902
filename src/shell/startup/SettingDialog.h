#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"
#include "shell/startup/CustomDropdown.h"

// The settings dialog: music and sound-effect switches (through SoundManager), the
// language choice (a CustomDropdown whose option ids are LANGUAGE values) and the way
// to the rating dialog.
//
// File fields: "txtSound", "txtMusic" (the switches' state labels), "dropdown".
// Handlers offered: "OnClickSound", "OnClickMusic", "OnClickRate" (and the base's
// "OnCloseDialog").
class SettingDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "GUI/Dialogs/Setting/Setting";

    void bind(Binder& binder) override;

    void OnShow(std::any data) override;
    void OnClickSound();
    void OnClickMusic();
    void OnClickRate();
    void OnChangeLanguage(int value);
    // The label of a mute flag: "OFF" when muted, "ON" otherwise.
    static std::string ConvertOption(bool isValue);

    Ref<Text> txtSound;
    Ref<Text> txtMusic;
    Ref<CustomDropdown> dropdown;
    // Mute flags as shown.
    bool isMusic = false;
    bool isSound = false;

  private:
    void showFlags();
};
