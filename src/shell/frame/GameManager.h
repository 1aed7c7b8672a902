#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/core/View.h"
#include "platform/services/Log.h"
#include "platform/services/TypeName.h"
#include "shell/frame/BaseDialog.h"
#include "shell/frame/BaseScene.h"
#include "shell/frame/Loading.h"
#include "shell/frame/MessageBox.h"
#include "shell/frame/Notification.h"

// The app-wide manager: changes scenes, opens and caches dialogs and shows the scene's
// message box, toast and loading overlay. It lives for the whole run; its view (a root
// view of the first scene) is kept across scene changes.
//
// Dialogs, message box, toast and overlay are made from templates under the current
// scene's popup view on first use and die with the scene; the references here then
// read null and the next request makes them anew.
class GameManager : public MonoSingleton<GameManager> {
  public:
    static constexpr float kSceneChangeDelay = 0.2f;
    static constexpr const char* kMessageBoxPath = "GUI/MessageBox";
    static constexpr const char* kNotificationPath = "GUI/Notification";
    static constexpr const char* kLoadingPath = "GUI/Loading";
    // "Progress cannot be saved", shown again this often (seconds) while it holds.
    static constexpr int kSavesFailingTitleId = 1390;
    static constexpr float kSavesNoticeEvery = 60;

    // Opens the dialog template at path (or reopens the instance cached for it in this
    // scene) and hands data to its OnShow. Null when the template cannot be built or
    // its root carries no T (nothing is cached then).
    template <class T>
    T* OnShowDialog(const std::string& path, std::any data = {});
    // Hides the dialog and drops its first entry from the open list.
    void OnHideDialog(BaseDialog* dialog);

    // Shows the overlay, forgets this scene's dialogs, lets the scene clear up and
    // loads sceneName 0.2 s later. data is ignored.
    void OnLoadScene(const std::string& sceneName, std::any data = {});
    void setBaseScene(BaseScene* scene);

    void ShowMessageBox(const std::string& title, const std::string& content, MESSAGETYPE type,
                        CallbackOk callback = nullptr);
    void ShowMessageBox(const std::string& content, MESSAGETYPE type,
                        CallbackOk callback = nullptr);
    // Shows a toast now, or after the ones already waiting.
    void ShowNotification(const std::string& content);
    void OnShowLoading(bool isShow);
    // Appends message and a line feed to `message`.
    void Log(const std::string& message);

    // Open dialogs in opening order (one opened twice is listed twice).
    std::vector<Ref<BaseDialog>> baseDialogs;
    // Template path -> the instance made for it in the current scene.
    std::map<std::string, Ref<BaseDialog>> tempDialog;
    Ref<BaseScene> scene;
    Ref<MessageBox> messageBox;
    Ref<Notification> notification;
    std::string message;
    bool isLog = false;
    Ref<Loading> loading;
    bool savesFailing_ = false;
    float sinceSavesNotice_ = 0;

  protected:
    // Its own creation step: kept across scenes, the advertising's loading hook
    // connected, the daily-gift reminders scheduled. The first lookup registers it.
    // (Keeping the display awake is the window layer's: SDL holds the screen saver
    // off while its window is open.)
    void awake() override;
    void bind(Binder& binder) override;
    void update(float dt) override;

  private:
    // The current scene's popup view (the scene root when there is no scene).
    View& popupParent();
    // Builds a template under the popup view, active, at scale 1, origin, in front,
    // filling its parent; null when nothing was built.
    View* createPopup(const std::string& path);
    static void bringToFront(View& view, View& parent);
    // Shows a dialog that is open or cached and lists it as open.
    void presentDialog(BaseDialog& dialog, std::any data);
    // The cached dialog for path when it is still alive.
    BaseDialog* cachedDialog(const std::string& path);
    void keepAcrossScenes();
    // A toast when saves start failing in the middle of play (the lobby says more).
    void watchSaves(float dt);
    Sequence LoadSceneAfterDelay(std::string sceneName);
};

template <class T>
T* GameManager::OnShowDialog(const std::string& path, std::any data) {
    if (BaseDialog* cached = cachedDialog(path)) {
        T* dialog = dynamic_cast<T*>(cached);
        if (!dialog) {
            ::Log::error("GameManager: dialog {} is not the requested kind", path);
            return nullptr;
        }
        presentDialog(*dialog, std::move(data));
        return dialog;
    }
    View* root = createPopup(path);
    if (!root)
        return nullptr;
    T* dialog = root->getComponent<T>();
    if (!dialog) {
        ::Log::error("GameManager: dialog {} has no {}", path, typeNameOf<T>());
        root->destroy();
        return nullptr;
    }
    tempDialog[path] = dialog;
    presentDialog(*dialog, std::move(data));
    return dialog;
}
