#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/startup/LanguageManager.h"

// Keeps the Text on its own view showing the string keyLanguage in the current
// language while it is active.
//
// File fields: "keyLanguage" (the string id).
class LanguageItem : public Behaviour {
  public:
    void bind(Binder& binder) override;

    // The delayed first fill: after the end of the frame it became active in.
    virtual Sequence OnLoad();
    virtual void OnLoadLanguage();

    int keyLanguage = 0;
    Ref<Text> txtText;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    ::OnLoadLanguage listener();
};
