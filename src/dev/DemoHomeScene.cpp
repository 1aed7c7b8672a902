/*
 * Runs the demo lobby: start builds the table rows and fills every label once, then widget
 * handlers refresh the label that belongs to them. The list status has no handler and is worked
 * out anew in each update, which also handles the back key. The dialog is created on first use and
 * the same instance is shown again afterwards. Widgets and labels are optional, so each method
 * tests its own before use.
 */
#include "dev/DemoHomeScene.h"

#include <cmath>

#include "dev/DemoDialog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Demo table stakes: the small blind of row n.
std::string rowStakes(int row) {
    // The base doubles every three rows, and within a group the rows take one, two and three times
    // it. Rows 1 to 3 give 10, 20 and 30, rows 4 to 6 give 20, 40 and 60; row 30 gives 10 * 512 *
    // 3 = 15360, shown as "Blinds 15360/30720".
    long blind = 10L * (1L << ((row - 1) / 3)) * (1 + (row - 1) % 3);
    return "Blinds " + std::to_string(blind) + "/" + std::to_string(blind * 2);
}

void setText(const Ref<Text>& label, std::string text) {
    if (label)
        label->setText(std::move(text));
}

}  // namespace

void DemoHomeScene::bind(Binder& binder) {
    binder.value("dialogTemplate", dialogTemplate_);
    binder.value("rowTemplate", rowTemplate_);
    binder.value("rowCount", rowCount_);
    binder.component("volume", volume_);
    binder.component("volumeLabel", volumeLabel_);
    binder.component("sound", sound_);
    binder.component("soundLabel", soundLabel_);
    binder.component("name", name_);
    binder.component("greeting", greeting_);
    binder.component("list", list_);
    binder.component("listStatus", listStatus_);
    binder.handler("OnClickOpenDialog", [this](const std::string&) { openDialog(); });
    binder.handler("OnVolumeChanged", [this](const std::string&) { showVolume(); });
    binder.handler("OnSoundChanged", [this](const std::string&) { showSound(); });
    binder.handler("OnNameSubmitted", [this](const std::string&) { showGreeting(); });
}

// The rows come first because showListStatus counts the list's children. The other calls give the
// labels their first text, before any widget has reported a change.
void DemoHomeScene::start() {
    buildRows();
    showVolume();
    showSound();
    showGreeting();
    showListStatus();
}

void DemoHomeScene::update(float) {
    showListStatus();
    if (!Engine::current().input().wasPressed(Key::Back))
        return;
    // A dialog that is still closing counts as open, so one press never does both.
    if (dialog_ && dialog_->view().activeInHierarchy())
        dialog_->close();
    else
        Engine::current().requestQuit();
}

void DemoHomeScene::openDialog() {
    // Closing only deactivates the dialog's view, so the Ref stays set and later clicks skip the
    // instantiation.
    if (!dialog_) {
        Engine& engine = Engine::current();
        View* root = engine.resources().instantiate(dialogTemplate_, engine.sceneRoot());
        DemoDialog* dialog = root ? root->getComponent<DemoDialog>() : nullptr;
        if (!dialog) {
            Log::error("DemoHomeScene: {} has no DemoDialog", dialogTemplate_);
            // The view was already added to the scene, so it is removed again; dialog_ stays empty
            // and the next click makes a new attempt.
            if (root)
                root->destroy();
            return;
        }
        dialog_ = dialog;
    }
    dialog_->show();
}

void DemoHomeScene::buildRows() {
    View* content = list_ ? list_->content() : nullptr;
    if (!content)
        return;
    Resources& resources = Engine::current().resources();
    for (int row = 1; row <= rowCount_; ++row) {
        View* view = resources.instantiate(rowTemplate_, *content);
        // Each row uses the same template, so the first failure ends the loop rather than
        // repeating it for the remaining rows.
        if (!view)
            return;
        view->setName("Row" + std::to_string(row));
        if (View* name = view->find("Name"); name && name->getComponent<Text>())
            name->getComponent<Text>()->setText("Table " + std::to_string(row));
        if (View* stakes = view->find("Stakes"); stakes && stakes->getComponent<Text>())
            stakes->getComponent<Text>()->setText(rowStakes(row));
    }
    // Arranged once after the last row is added, and before scrolling, so that the list goes to
    // the start of its finished content.
    if (auto* layout = content->getComponent<LayoutGroup>())
        layout->arrange();
    list_->scrollToStart();
}

void DemoHomeScene::showVolume() {
    // Rounded to the nearest whole number: 49.6 reads "Volume: 50".
    if (volume_)
        setText(volumeLabel_, "Volume: " + std::to_string(std::lround(volume_->value())));
}

void DemoHomeScene::showSound() {
    if (sound_)
        setText(soundLabel_, std::string("Sound effects: ") + (sound_->isOn() ? "On" : "Off"));
}

void DemoHomeScene::showGreeting() {
    // A missing field and an empty one are treated alike, and both give "Welcome, player!".
    std::string name = name_ ? name_->text() : "";
    setText(greeting_, "Welcome, " + (name.empty() ? std::string("player") : name) + "!");
}

// Which rows have their centre inside the list's box: "Tables 1-7 of 30".
void DemoHomeScene::showListStatus() {
    View* content = list_ ? list_->content() : nullptr;
    if (!content || !listStatus_)
        return;
    // Row numbers count from 1, so 0 can stand for "none found yet". With the children at index 2
    // to 8 in view, first becomes 3 on the first hit and stays, while last moves on to 9: "Tables
    // 3-9 of 30".
    int first = 0, last = 0;
    for (size_t i = 0; i < content->childCount(); ++i) {
        if (list_->view().containsWorldPoint(content->child(i)->worldPosition())) {
            if (first == 0)
                first = static_cast<int>(i) + 1;
            last = static_cast<int>(i) + 1;
        }
    }
    std::string total = std::to_string(content->childCount());
    setText(listStatus_, first == 0 ? "No tables in view"
                                    : "Tables " + std::to_string(first) + "-" +
                                          std::to_string(last) + " of " + total);
}
