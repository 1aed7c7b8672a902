#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"

// One card on a table: its face by card id, or the back. The card games' own card
// views derive from it.
//
// File fields: "panel" (the card's container, the view that scales; the card's own
// view when not given), "imgCard".
class ICard : public Behaviour {
  public:
    static constexpr float kFlipHalfSeconds = 0.1f;

    void bind(Binder& binder) override;

    // Shows the card with this id face up.
    virtual void OnParseData(int id);
    virtual void OnHighLight(bool isHighLight);
    // Hidden, showing the back.
    virtual void OnClear();
    // Shown face down (a card dealt but not turned up).
    void ShowBack();

    Ref<View> panel;
    Ref<Image> imgCard;
    int id = -1;

  protected:
    void awake() override;
    View& cardView();
    // The card's scale in the layout, which zooms and flips come back to.
    Vec2 restScale() const { return restScale_; }
    void showSprite(int cardId);
    // After timeDelay the card narrows to nothing, turns to the face of id and widens
    // back: the flip the card games share.
    void FlipTo(int cardId, float timeDelay);

  private:
    Vec2 restScale_{1, 1};
};
