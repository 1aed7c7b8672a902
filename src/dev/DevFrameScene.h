#pragma once

#include "shell/frame/BaseScene.h"

// Root of the developer scene "Dev/Frame": buttons that open the message box in both
// kinds, queue toasts, show the loading overlay and open a plain dialog, for looking
// at the frame's templates. No game scene uses it.
//
// Handlers offered: "OnClickMessageOk", "OnClickMessageYesNo", "OnClickToasts",
// "OnClickLoading", "OnClickDialog" (arg: the dialog's template path).
class DevFrameScene : public BaseScene {
  public:
    void bind(Binder& binder) override;
    // Loads the string tables as start-up would, for the boxes' button labels.
    void OnParseData() override;
};
