/*
 * Wires the buttons of a test scene to GameManager's message boxes, toasts, loading overlay and
 * dialogs. The handlers keep no state in the scene: each one asks for the manager at the moment of
 * the click. OnParseData loads the language strings.
 */
#include "dev/DevFrameScene.h"

#include "platform/core/Binder.h"
#include "shell/frame/GameManager.h"
#include "shell/startup/LanguageManager.h"

void DevFrameScene::bind(Binder& binder) {
    BaseScene::bind(binder);
    // Captures nothing, so copies of it can be held by the handlers and by the Yes callback, which
    // runs after its click handler has returned.
    auto manager = [] { return GameManager::Instance(); };
    binder.handler("OnClickMessageOk", [manager](const std::string&) {
        manager()->ShowMessageBox("Notice", "Your daily gift is waiting in the lobby.",
                                  MESSAGETYPE::OK, nullptr);
    });
    binder.handler("OnClickMessageYesNo", [manager](const std::string&) {
        manager()->ShowMessageBox("Quit Game!!!", "Are you want quit game?", MESSAGETYPE::YES_NO,
                                  [manager] { manager()->ShowNotification("Yes was pressed"); });
    });
    binder.handler("OnClickToasts", [manager](const std::string&) {
        for (const char* text : {"First toast", "Second toast", "Third toast"})
            manager()->ShowNotification(text);
    });
    binder.handler("OnClickLoading",
                   [manager](const std::string&) { manager()->OnShowLoading(true); });
    // The path comes from the button's argument, so one handler can open different templates.
    binder.handler("OnClickDialog", [manager](const std::string& path) {
        manager()->OnShowDialog<BaseDialog>(path);
    });
}

void DevFrameScene::OnParseData() {
    if (LanguageManager* strings = LanguageManager::Instance())
        strings->LoadData();
}
