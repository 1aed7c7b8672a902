#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sprite.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"

// One symbol cell of a reel: shows the id it is given and pulses while it is part of a
// win. The variants differ only in how they show the id.
//
// File fields: "panel" (the view that is scaled; this view when not given), "imgSymbol".
class ISlotSymbol : public Behaviour {
  public:
    static constexpr float kWinScale = 1.3f;
    static constexpr float kWinSeconds = 0.3f;
    // There and back.
    static constexpr int kWinLoops = 2;

    void bind(Binder& binder) override;

    virtual void OnParseData(int id);
    virtual void OnWin();
    virtual void OnClear();
    int getId() const { return id; }

    Ref<View> panel;
    Ref<Image> imgSymbol;

  protected:
    // The picture for the id; a missing picture hides the image rather than drawing a
    // blank plate.
    void ShowSprite(std::shared_ptr<Sprite> sprite);
    void onDestroy() override;

    int id = 0;

  private:
    View& scaledView();
};
