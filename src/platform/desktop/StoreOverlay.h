#pragma once

#include <functional>
#include <string>

#include "platform/desktop/ModalOverlay.h"

class Text;
class View;

// The sandbox store's confirmation of a test purchase: a full-screen overlay above
// everything (dialogs, toasts, adverts) naming the product and its price, with "Buy"
// and "Cancel". The back key cancels. Taken down with its scene, it counts as
// cancelled.
//
// Views, for scripts: "StoreOverlay/Panel/Product", "StoreOverlay/Panel/Price",
// "StoreOverlay/Panel/Buy", "StoreOverlay/Panel/Cancel".
class StoreOverlay : public ModalOverlay {
  public:
    static constexpr const char* kViewName = "StoreOverlay";

    // Called once: true when the player bought, false when cancelled or taken down.
    using Answer = std::function<void(bool bought)>;

    // Opens an overlay over the current scene; null without an engine.
    static StoreOverlay* open(const std::string& product, const std::string& price, Answer answer);

    void buy();
    void cancel();

  protected:
    void onBack() override;
    void onDestroy() override;

  private:
    void build(const std::string& product, const std::string& price);
    void answerOnce(bool bought);

    Answer answer_;
};
