#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/MissionModel.h"
#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

class Image;
class Text;

// One row of the mission dialog: the game, the current tier's description, reward and
// progress, and either the claim button (the counter has reached the tier) or the
// progress bar. The row shares its mission with the manager, so a claim here is the
// manager's at once.
//
// File fields: "txtGame", "txtDescription", "txtMoney", "txtProgress" (Text views),
// "panelClamp" (the claim button), "panelProgress" (the progress display), and, when
// the template has them, "imgProgress" (an Image whose fill follows the progress),
// "imgIcon" (an Image given the game's picture), "txtIcon" (a Text showing the game's
// sign while there is no picture) and "panelDone" (shown once every tier is claimed). Handler
// offered: "OnClickClamp".
class MissionItem : public Behaviour, public GameHostClient {
  public:
    static constexpr const char* kClaimCue = "COIN";

    void bind(Binder& binder) override;

    void OnParseData(std::shared_ptr<MissionModel> mission);
    void UpdateMission();
    static MissionTarget* GetMissionTargetNotClamp(MissionModel& mission);
    // "Poker", "Slot Machine", "Lucky Wheel" or "" for another game id.
    static std::string convertGameId(int game);
    // The string id a description of digits only names; -1 for any other text, which
    // is shown as it is.
    static int DescriptionStringId(std::string_view description);
    void OnClickClamp();

    std::shared_ptr<MissionModel> model;
    Ref<Text> txtGame;
    Ref<Text> txtDescription;
    Ref<Text> txtMoney;
    Ref<Text> txtProgress;
    Ref<View> panelClamp;
    Ref<View> panelProgress;
    Ref<Image> imgProgress;
    Ref<Image> imgIcon;
    Ref<Text> txtIcon;
    Ref<View> panelDone;

  private:
    // The game's name in the current language (the English one without a table).
    static std::string gameName(int game);
    std::string description(const MissionTarget& target) const;
    void showIcon();
    static void show(const Ref<View>& panel, bool shown);
};
