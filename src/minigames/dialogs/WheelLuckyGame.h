#pragma once

#include <optional>
#include <vector>

#include "minigames/WheelLuckyModel.h"
#include "minigames/dialogs/IMiniGame.h"
#include "minigames/dialogs/WheelCircle.h"
#include "platform/core/KeyboardHandler.h"
#include "platform/ui/Text.h"

// The lucky wheel: a few free spins (tickets) a day from the player record, and one more
// for a rewarded video when they are spent. The prize is drawn first and owed, with the
// ticket spent, in one save; the wheel then turns onto it and the coins are paid when it
// stops (UserProfile::startWheelSpin, payWheelPrize). The back key does nothing while it
// turns.
//
// File fields (besides a mini game's): "wheelCircle", "txtTicket", "golds" (the
// segment captions, one per table row).
// Handler offered: "OnClickSpin".
class WheelLuckyGame : public IMiniGame, public KeyboardHandler {
  public:
    static constexpr const char* kPath = "Games/MiniGame/LuckySpin/LuckySpin";
    static constexpr const char* kConfigPath = "Configs/WheelLucky/WheelConfigs";
    static constexpr std::int64_t MONEY_TICKET_SPIN = 500;
    static constexpr int kSkipTitleId = 2002;
    static constexpr int kSkipRewardId = 2003;
    static constexpr int kTicketsId = 1341;

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    void OnClickSpin();
    std::optional<WheelLuckyModel> Spin();
    void OnWatchAds();
    void OnSkipSpinSuccess();
    void OnFinishSpin();
    void UpdateTicket();

    // The record's tickets left; none without a record.
    int tickets() const;
    const std::vector<WheelLuckyModel>& prizes() const { return configs; }
    bool spinning() const { return result.has_value(); }

    Ref<WheelCircle> wheelCircle;
    Ref<Text> txtTicket;
    std::vector<Ref<Text>> golds;

  protected:
    // However the dialog goes (closed, even while it scales out, or its scene left), the
    // prize drawn for a turning wheel is paid and its ticket count stored.
    void onDisable() override;
    // Held while the wheel turns: the back key is swallowed rather than asking to quit.
    bool onKey(Key key) override;
    void onTextInput(const std::string&) override {}

  private:
    void payResult();
    void holdBackKey(bool held);

    std::vector<WheelLuckyModel> configs;
    std::optional<WheelLuckyModel> result;
};
