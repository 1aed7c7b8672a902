#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Text;

// A development screen for the adverts and the back-end: buttons that ask AdsManager
// for an interstitial or a rewarded video, and labels that show what came back, the
// coins the videos paid, the back-end's state and the ad count.
//
// File fields: "status", "coins", "backend" (Text views). Handlers: "OnClickInterstitial",
// "OnClickVideo".
class AdsTestView : public Behaviour {
  public:
    static constexpr int kCoinsPerVideo = 100;

    void bind(Binder& binder) override;

    void OnClickInterstitial();
    void OnClickVideo();

    int coins = 0;

  protected:
    void update(float dt) override;

  private:
    void OnVideoResult(bool watched);
    void SetText(const Ref<Text>& label, const std::string& text);

    Ref<Text> status_;
    Ref<Text> coins_;
    Ref<Text> backend_;
};
