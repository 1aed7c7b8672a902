/*
 * Puts popups on screen and carries the app from one scene to the next. Popups are built from
 * templates under the current scene's popup view; tempDialog lets a dialog be reused by path,
 * baseDialogs lists the open ones, and message box, toast and overlay are reused through one
 * reference each while they live. OnLoadScene empties the dialog bookkeeping and starts a delayed
 * load, after which popups are built afresh for the new scene. Apart from that, update polls the
 * store and raises a toast while saves fail.
 */
#include "shell/frame/GameManager.h"

#include <algorithm>

#include "backend/AdsManager.h"
#include "backend/MobileNotiBasic.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "shell/startup/LanguageManager.h"

void GameManager::bind(Binder& binder) {
    binder.value("isLog", isLog);
}

void GameManager::awake() {
    keepAcrossScenes();
    baseDialogs.clear();
    tempDialog.clear();
    // The rewarded-video fetch shows this manager's overlay while it waits.
    AdsManager::SetLoadingHandler([](bool isShow) {
        // The manager is looked up on each call rather than captured, so the handler holds no
        // pointer that could outlive it.
        if (GameManager* manager = GameManager::Instance())
            manager->OnShowLoading(isShow);
    });
    Tavrin::MobileNotiBasic::ScheduleMyNoti();
    // Takes the present state as the starting point: a failure that already exists at startup is
    // not seen as new by watchSaves, and its first toast comes only after kSavesNoticeEvery
    // seconds.
    if (Engine::hasCurrent())
        savesFailing_ = Engine::current().store().savesFailing();
}

void GameManager::update(float dt) {
    watchSaves(dt);
}

// Said when saves start failing, and again now and then while they still fail.
void GameManager::watchSaves(float dt) {
    if (!Engine::hasCurrent())
        return;
    const bool failing = Engine::current().store().savesFailing();
    sinceSavesNotice_ += dt;
    // Two cases raise the toast: a change from working to failing, at once, and a lasting failure,
    // once the timer reaches 60 s. The timer also runs while saves work, but only a toast resets
    // it.
    if (failing && (!savesFailing_ || sinceSavesNotice_ >= kSavesNoticeEvery)) {
        ShowNotification(LanguageManager::Text(kSavesFailingTitleId));
        sinceSavesNotice_ = 0;
    }
    // Stored after the test above, which needs the previous frame's value to detect the change.
    savesFailing_ = failing;
}

void GameManager::keepAcrossScenes() {
    if (!Engine::hasCurrent())
        return;
    Engine& engine = Engine::current();
    View* root = &view();
    // Climbs to the top-level ancestor, because the whole tree holding this view has to be kept,
    // not just the view itself.
    while (root->parent() && root->parent() != &engine.sceneRoot() &&
           root->parent() != &engine.keptRoot())
        root = root->parent();
    // A tree already under the kept root, or attached to neither root, is left where it is.
    if (root->parent() == &engine.sceneRoot())
        engine.keep(*root);
}

View& GameManager::popupParent() {
    if (BaseScene* current = scene.get())
        return current->popupParent();
    return Engine::current().sceneRoot();
}

void GameManager::bringToFront(View& view, View& parent) {
    // Re-parenting under the same parent only moves the view to the front.
    view.setParent(&parent);
    view.setAsLastSibling();
}

View* GameManager::createPopup(const std::string& path) {
    View* root = Engine::current().resources().instantiate(path, popupParent());
    if (!root)
        return nullptr;
    root->setActive(true);
    root->setLocalScale({1, 1});
    root->setLocalPosition({0, 0});
    root->setAsLastSibling();
    root->setFillParent(true);
    return root;
}

BaseDialog* GameManager::cachedDialog(const std::string& path) {
    auto it = tempDialog.find(path);
    if (it == tempDialog.end())
        return nullptr;
    if (BaseDialog* dialog = it->second.get())
        return dialog;
    // The dialog died but its path is still listed; dropping the entry makes OnShowDialog build a
    // new instance.
    tempDialog.erase(it);
    return nullptr;
}

void GameManager::presentDialog(BaseDialog& dialog, std::any data) {
    View& root = dialog.view();
    root.setActive(true);
    root.setLocalScale({1, 1});
    root.setLocalPosition({0, 0});
    root.setAsLastSibling();
    root.setFillParent(true);
    dialog.OnShow(std::move(data));
    // Added on every showing without a duplicate check, and only after OnShow returns, so OnShow
    // does not yet see this entry.
    baseDialogs.emplace_back(&dialog);
}

void GameManager::OnHideDialog(BaseDialog* dialog) {
    if (!dialog)
        return;
    dialog->OnHide();
    // Only the open list changes. The tempDialog entry stays, so the next request for the same
    // path reuses this instance.
    auto it = std::find(baseDialogs.begin(), baseDialogs.end(), dialog);
    if (it != baseDialogs.end())
        baseDialogs.erase(it);
}

void GameManager::OnLoadScene(const std::string& sceneName, std::any) {
    OnShowLoading(true);
    // Only the bookkeeping is emptied; OnHide is not called on the dialogs that were open.
    baseDialogs.clear();
    tempDialog.clear();
    if (BaseScene* current = scene.get())
        current->OnClear();
    startSequence(LoadSceneAfterDelay(sceneName));
}

// The name is taken by value so that the coroutine owns a copy; a reference could dangle by the
// time the wait ends.
Sequence GameManager::LoadSceneAfterDelay(std::string sceneName) {
    co_await Wait{kSceneChangeDelay};
    Engine::current().scenes().loadScene(sceneName);
}

void GameManager::setBaseScene(BaseScene* current) {
    scene = current;
}

void GameManager::ShowMessageBox(const std::string& title, const std::string& content,
                                 MESSAGETYPE type, CallbackOk callback) {
    if (MessageBox* box = messageBox.get()) {
        View& root = box->view();
        root.setActive(true);
        bringToFront(root, popupParent());
        root.setLocalScale({1, 1});
        root.setLocalPosition({0, 0});
        root.setFillParent(true);
        box->ShowMessageBox(title, content, type, std::move(callback));
        return;
    }
    View* root = createPopup(kMessageBoxPath);
    if (!root)
        return;
    if (MessageBox* box = root->getComponent<MessageBox>()) {
        box->ShowMessageBox(title, content, type, std::move(callback));
        // Remembered only when the component was found, so a template without one is built again
        // on the next request.
        messageBox = box;
    }
}

void GameManager::ShowMessageBox(const std::string& content, MESSAGETYPE type,
                                 CallbackOk callback) {
    ShowMessageBox(std::string(), content, type, std::move(callback));
}

void GameManager::ShowNotification(const std::string& content) {
    if (Notification* toast = notification.get()) {
        View& root = toast->view();
        root.setActive(true);
        bringToFront(root, popupParent());
        root.setLocalScale({1, 1});
        root.setFillParent(true);
        toast->ShowNotification(content);
        return;
    }
    View* root = createPopup(kNotificationPath);
    if (!root)
        return;
    if (Notification* toast = root->getComponent<Notification>()) {
        toast->ShowNotification(content);
        notification = toast;
    }
}

void GameManager::OnShowLoading(bool isShow) {
    if (isShow) {
        if (Loading* overlay = loading.get()) {
            overlay->view().setActive(true);
            overlay->view().setAsLastSibling();
            overlay->OnShowLoading();
            return;
        }
        View* root = createPopup(kLoadingPath);
        if (!root)
            return;
        if (Loading* overlay = root->getComponent<Loading>()) {
            overlay->OnShowLoading();
            loading = overlay;
        }
        return;
    }
    Loading* overlay = loading.get();
    // With no remembered overlay, one that is part of the scene itself may be showing, so the
    // scene tree is searched for it.
    if (!overlay && Engine::hasCurrent())
        overlay = Engine::current().sceneRoot().getComponentInChildren<Loading>();
    if (overlay)
        overlay->view().setActive(false);
}

void GameManager::Log(const std::string& text) {
    message += text;
    message += '\n';
}
