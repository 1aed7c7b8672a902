#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenTag.h"

class View;

// Owns every running tween and moves them on once a frame (the engine calls
// advance after the sequences). Each factory starts a tween at once and returns it
// for chained configuration; game code usually goes through the Tweens shortcuts.
//
// Callbacks may start and kill tweens freely while advance runs: new tweens join
// from the next frame, killed ones stop at once.
class TweenManager {
  public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Local position, or one axis of it.
    Tween& moveTo(Ref<View> view, Vec2 position, float duration);
    Tween& moveXTo(Ref<View> view, float x, float duration);
    Tween& moveYTo(Ref<View> view, float y, float duration);
    // Local scale, or one axis of it.
    Tween& scaleTo(Ref<View> view, Vec2 scale, float duration);
    Tween& scaleTo(Ref<View> view, float scale, float duration);
    Tween& scaleXTo(Ref<View> view, float x, float duration);
    Tween& scaleYTo(Ref<View> view, float y, float duration);
    Tween& rotateTo(Ref<View> view, float degrees, float duration);
    // The view's alpha group (it fades the whole subtree).
    Tween& fadeTo(Ref<View> view, float alpha, float duration);
    // The fill amount of a component that has one (an Image's fill).
    template <class Fillable>
    Tween& fillTo(Ref<Fillable> target, float amount, float duration) {
        Fillable* fillable = target.get();
        return fill(
            Ref<Component>(fillable), [fillable] { return fillable->fillAmount(); },
            [fillable](float value) { fillable->setFillAmount(value); }, amount, duration);
    }
    template <class Fillable>
    Tween& fillTo(Fillable* target, float amount, float duration) {
        return fillTo(Ref<Fillable>(target), amount, duration);
    }
    // Shakes the scale around its value at the start: vibrato shakes a second, each
    // up to strength away (randomness in degrees off the opposite direction), fading
    // out if asked. Ends exactly at the start scale. Linear unless eased otherwise.
    Tween& shakeScale(Ref<View> view, float duration, Vec2 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
    Tween& shakeScale(Ref<View> view, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
    // Any number, handed to setter every frame; with an owner, dropped when the owner
    // is destroyed.
    Tween& value(float from, float to, float duration, std::function<void(float)> setter,
                 Ref<View> owner = nullptr);

    void advance(float dt);

    // Kill what drives this view, or what carries this tag; with complete, each jumps
    // to its end and completes. Returns how many were stopped.
    int killTarget(const View* view, bool complete = false);
    int killTag(TweenTag tag, bool complete = false);
    void killAll();

    bool isTweening(const View* view) const;
    bool isTweeningTag(TweenTag tag) const;
    // Tweens waiting or running.
    size_t activeCount() const;

  private:
    Tween& add(Tween::Property property, Ref<View> target, Vec2 to, float duration);
    Tween& fill(Ref<Component> component, std::function<float()> getter,
                std::function<void(float)> setter, float amount, float duration);
    template <class Match>
    int killWhere(Match match, bool complete);
    template <class Match>
    bool anyActive(Match match) const;

    std::vector<std::unique_ptr<Tween>> tweens_;
    // Made while advance runs; they join the others afterwards.
    std::vector<std::unique_ptr<Tween>> pending_;
    bool advancing_ = false;
    std::uint32_t shakeSeed_ = 0x2545f491u;
};
