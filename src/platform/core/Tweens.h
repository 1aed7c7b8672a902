/*
 * Forwards each call to the tween manager of the current engine, so game code need not pass a
 * manager around. It keeps no state: tweens live in the manager, and the returned reference is
 * meant for chaining settings right away. To keep hold of a tween for longer, store it as a
 * Ref<Tween>, because the manager destroys it after it ends.
 */
#pragma once

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/TweenManager.h"

// Shortcuts to the current engine's tweens, for game code:
//
//   Tweens::scaleTo(panel, {1, 1}, 0.2f).ease(Ease::Linear);
//   Tweens::moveYTo(toast, 330, 0.2f).onComplete([this] { OnHide(); });
//   Tweens::scaleTo(symbol, 1.3f, 0.3f).loops(2, LoopType::Yoyo).tag(this);
//   Tweens::shakeScale(panel, 1.5f, 0.2f, 10, 90, true);
//   Tweens::killTag(this);
class Tweens {
  public:
    // Looked up on every call, so an engine must be current whenever a shortcut is used.
    static TweenManager& manager() { return Engine::current().tweens(); }

    static Tween& moveTo(Ref<View> view, Vec2 position, float duration) {
        return manager().moveTo(std::move(view), position, duration);
    }
    static Tween& moveXTo(Ref<View> view, float x, float duration) {
        return manager().moveXTo(std::move(view), x, duration);
    }
    static Tween& moveYTo(Ref<View> view, float y, float duration) {
        return manager().moveYTo(std::move(view), y, duration);
    }
    static Tween& scaleTo(Ref<View> view, Vec2 scale, float duration) {
        return manager().scaleTo(std::move(view), scale, duration);
    }
    static Tween& scaleTo(Ref<View> view, float scale, float duration) {
        return manager().scaleTo(std::move(view), scale, duration);
    }
    static Tween& scaleXTo(Ref<View> view, float x, float duration) {
        return manager().scaleXTo(std::move(view), x, duration);
    }
    static Tween& scaleYTo(Ref<View> view, float y, float duration) {
        return manager().scaleYTo(std::move(view), y, duration);
    }
    static Tween& rotateTo(Ref<View> view, float degrees, float duration) {
        return manager().rotateTo(std::move(view), degrees, duration);
    }
    static Tween& fadeTo(Ref<View> view, float alpha, float duration) {
        return manager().fadeTo(std::move(view), alpha, duration);
    }
    template <class Fillable>
    static Tween& fillTo(Ref<Fillable> target, float amount, float duration) {
        return manager().fillTo(std::move(target), amount, duration);
    }
    // Template deduction does not convert a plain pointer to a Ref, so pointers need this
    // overload.
    template <class Fillable>
    static Tween& fillTo(Fillable* target, float amount, float duration) {
        return manager().fillTo(target, amount, duration);
    }
    // Takes one strength for both axes; for a separate x and y, call the Vec2 overload on
    // manager().
    static Tween& shakeScale(Ref<View> view, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true) {
        return manager().shakeScale(std::move(view), duration, strength, vibrato, randomness,
                                    fadeOut);
    }
    // Without an owner, killTarget() cannot find the tween. If the setter captures an object, pass
    // an owner or set a tag so the tween can be stopped before that object goes.
    static Tween& value(float from, float to, float duration, std::function<void(float)> setter,
                        Ref<View> owner = nullptr) {
        return manager().value(from, to, duration, std::move(setter), std::move(owner));
    }

    // Returns 0 for a null view.
    static int killTarget(const View* view, bool complete = false) {
        return manager().killTarget(view, complete);
    }
    // Object tags compare addresses, so use the same pointer type as in tag(): under multiple
    // inheritance a base pointer can differ.
    static int killTag(TweenTag tag, bool complete = false) {
        return manager().killTag(tag, complete);
    }
    // Also true while a tween is still waiting out its delay.
    static bool isTweening(const View* view) { return manager().isTweening(view); }
};
