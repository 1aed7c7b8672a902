#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/desktop/ModalOverlay.h"

class Button;
class Image;
class Text;
class View;

// A simulated advert on the desktop: a full-screen overlay in the current scene,
// drawn and hit above everything else, dialogs included. An interstitial counts down
// and only then offers its close button; a rewarded video runs for its length with a
// progress bar, and its close button (or the back key) ends it at any time, early
// ones without the reward. While it is up it takes the back key, so nothing beneath
// reacts to it, not even during a countdown.
//
// Views, for scripts: "AdOverlay/Panel/Countdown" (the remaining time or the result),
// "AdOverlay/Panel/Close" (the close button).
class AdOverlay : public ModalOverlay {
  public:
    enum class Kind { Interstitial, RewardedVideo };

    struct Handlers {
        // A rewarded video has run to its end (the overlay stays until closed).
        std::function<void()> ranOut;
        // The overlay has gone: closed by the player, or taken down with its scene.
        std::function<void(bool ranOut)> closed;
    };

    static constexpr const char* kViewName = "AdOverlay";

    // Opens an overlay over the current scene; null without an engine.
    static AdOverlay* open(Kind kind, const std::string& network, const std::string& unitId,
                           double seconds, Handlers handlers);

    // The player closes the advert (does nothing while an interstitial counts down).
    void close();
    // Takes the overlay down without reporting anything (its advert went away).
    void dismiss();

    Kind kind() const { return kind_; }
    bool hasRunOut() const { return ranOut_; }
    double remaining() const { return remaining_; }
    bool canClose() const;

  protected:
    void update(float dt) override;
    void onBack() override;
    void onDestroy() override;

  private:
    void build(const std::string& network, const std::string& unitId);
    void refresh();
    void finish();

    Kind kind_ = Kind::Interstitial;
    double length_ = 0;
    double remaining_ = 0;
    bool ranOut_ = false;
    Handlers handlers_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<View> closeButton_;
};
