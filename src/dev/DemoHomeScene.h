#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class DemoDialog;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;

// The demo lobby: every widget of the engine wired to a label that shows what it
// did. The button opens the demo dialog from its template; the back key closes the
// dialog when it is open and quits otherwise.
//
// File fields: "dialogTemplate", "volume" (Slider) with "volumeLabel", "sound"
// (Toggle) with "soundLabel", "name" (InputField) with "greeting", "list"
// (ScrollView) filled with "rowCount" rows of "rowTemplate", and "listStatus" (a
// Text naming the rows in view). Handlers offered: "OnClickOpenDialog",
// "OnVolumeChanged", "OnSoundChanged", "OnNameSubmitted".
class DemoHomeScene : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void openDialog();

  protected:
    void start() override;
    void update(float dt) override;

  private:
    void buildRows();
    void showVolume();
    void showSound();
    void showGreeting();
    void showListStatus();

    std::string dialogTemplate_ = "GUI/Demo/DemoDialog";
    std::string rowTemplate_ = "GUI/Demo/DemoRow";
    int rowCount_ = 30;
    Ref<Slider> volume_;
    Ref<Text> volumeLabel_;
    Ref<Toggle> sound_;
    Ref<Text> soundLabel_;
    Ref<InputField> name_;
    Ref<Text> greeting_;
    Ref<ScrollView> list_;
    Ref<Text> listStatus_;
    Ref<DemoDialog> dialog_;
};
