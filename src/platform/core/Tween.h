#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ease.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/TweenTag.h"

class View;

enum class LoopType {
    Restart,  // every cycle runs from the start value to the end value
    Yoyo,     // cycles alternate forwards and backwards
};

// One running tween, made by TweenManager (or the Tweens shortcuts) and configured
// with the chained calls below right after it was made:
//
//   Tweens::scaleTo(panel, {1, 1}, 0.2f).ease(Ease::Linear).delay(0.5f).onComplete(done);
//
// The start value is read from the target when the delay has passed, just before
// onStart fires. A tween whose target is destroyed is dropped silently (no
// onComplete). Hold a Ref<Tween> to kill it later: it reads null once the tween is
// over and gone.
class Tween : public Object {
  public:
    enum class Property {
        Position,
        PositionX,
        PositionY,
        Scale,
        ScaleX,
        ScaleY,
        Rotation,
        Alpha,
        Fill,
        ShakeScale,
        Value,
    };

    // Waits this long before starting (and before reading the start value).
    Tween& delay(float seconds);
    Tween& ease(Ease ease);
    // count cycles in all (1 plays once), a negative count loops until killed.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& onStart(std::function<void()> callback);
    // After the last cycle; never for a killed or dropped tween.
    Tween& onComplete(std::function<void()> callback);
    Tween& tag(TweenTag tag);

    // Stops the tween where it stands; with complete, jumps to the end value first
    // and runs onComplete.
    void kill(bool complete = false);

    // Waiting or running (not finished, killed or dropped).
    bool isActive() const { return state_ == State::Waiting || state_ == State::Running; }
    bool hasStarted() const { return state_ != State::Waiting; }
    // The view it drives (the component's view for a fill), or null.
    View* target() const { return target_.get(); }
    const TweenTag& tagId() const { return tag_; }
    Property property() const { return property_; }

    operator Ref<Tween>() { return Ref<Tween>(this); }

  private:
    friend class TweenManager;

    enum class State { Waiting, Running, Finished, Dead };

    struct Shake {
        Vec2 strength;
        int vibrato = 10;
        float randomness = 90;
        bool fadeOut = true;
        std::uint32_t seed = 1;
        std::vector<Vec2> offsets;
    };

    Tween(Property property, Ref<View> target, Vec2 to, float duration);

    // Moves the tween on by dt seconds; the manager calls this once a frame.
    void advance(double dt);
    void begin(bool notify);
    void finish();
    bool targetAlive() const;
    void captureStart();
    void applyAt(float progress);
    void applyShake(float progress);
    void buildShakeOffsets();
    // The cycle position (0 start, 1 end) where the last cycle ends.
    float endProgress() const;

    Property property_;
    Ref<View> target_;
    // A fill drives a component's number through these while the component lives.
    Ref<Component> component_;
    std::function<float()> getter_;
    bool needsTarget_ = true;
    std::function<void(float)> setter_;
    Vec2 from_;
    Vec2 to_;
    float duration_;
    double delayLeft_ = 0;
    double elapsed_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    TweenTag tag_;
    State state_ = State::Waiting;
    std::unique_ptr<Shake> shake_;
};
