#pragma once

#include <cstdint>
#include <vector>

#include "minigames/Mini777Rule.h"
#include "minigames/dialogs/IMiniGame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slots/machines/ISlotReel.h"

// The mini 777 slot: three reels of digits and one free spin an hour, counted from the
// last spin and kept in the player record; a rewarded video makes the spin available at
// once. Every spin pays the number on the reels, at least 1 coin.
//
// File fields (besides a mini game's): "reels" (three ISlotReel, left to right),
// "imgProgress", "txtTime", "panelArrow".
// Handlers offered: "OnClickSpin", "OnClickPayTable".
class Mini777Game : public IMiniGame {
  public:
    static constexpr const char* kPath = "Games/MiniGame/777/Mini777";
    static constexpr const char* kPayTablePath = "Games/MiniGame/777/PayTable";
    static constexpr float POSITION = -928;
    static constexpr float TIME_SPIN = 1.5f;
    static constexpr int MAX_REEL = Mini777Rule::MAX_REEL;
    static constexpr float kWaitMinutes = 60;
    static constexpr double kWaitSeconds = 3600;
    static constexpr int kSkipTitleId = 2002;
    static constexpr int kSkipRewardId = 2003;
    static constexpr int kReadyId = 1340;

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    void OnClickSpin();
    void OnClickPayTable();
    // The digits of one spin, one list per reel, left to right; adds the prize to moneyWin.
    std::vector<std::vector<int>> spin();
    void OnSpin(const std::vector<std::vector<int>>& datas);
    void OnFinishSpin();
    void UpdateProgress();
    void UpdateDateSpin(bool isSpin, float minute);
    void OnShowSkipSpin();
    void OnSkipSpinSuccess();
    void OnSkipSpinFail() {}
    static std::string show(const std::vector<std::vector<int>>& datas);

    bool canSpin() const { return isSpin; }
    bool spinning() const { return isSpinning_; }

    std::vector<Ref<ISlotReel>> reels;
    Ref<Image> imgProgress;
    Ref<Text> txtTime;
    Ref<View> panelArrow;

  protected:
    void update(float dt) override;
    // However the dialog goes (closed, even while it scales out, or its scene left), a
    // spin it started is paid and its controls given back.
    void onDisable() override;

  private:
    void readGate();
    // The wait starts again (or is skipped) in the record, not yet saved.
    void RestartWait(bool spinAvailable, float minute);
    // A spin decided but not yet shown to its end is paid now.
    void payPending();

    std::int64_t moneyWin = 0;
    double totalTime = 0;
    double currentTime = 0;
    bool isSpin = false;
    bool isSpinning_ = false;
};
