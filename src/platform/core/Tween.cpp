/*
 * Moves a value from a start to an end over time and writes it to a view, or through a setter, on
 * each advance(). A tween waits out its delay, reads its start value in begin(), then turns
 * elapsed time into a cycle position that applyAt() eases and writes; finish() writes the last
 * value and runs onComplete. Once finished or dead, a tween ignores both advance() and kill().
 * Shakes swap the plain interpolation for a list of offsets built at the start.
 */
#include "platform/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "platform/core/View.h"
#include "platform/services/Log.h"

namespace {

// t is not clamped, so an ease that overshoots carries past the end: from 0 to 10 at 1.1 gives 11.
Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// A callback that throws ends nothing but itself: the frame goes on.
void runCallback(const std::function<void()>& callback, const char* what) {
    // Calling an empty std::function throws, which would log an error for every tween without a
    // callback.
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::error("Tween {} callback failed: {}", what, error.what());
    } catch (...) {
        Log::error("Tween {} callback failed", what);
    }
}

// Small portable generator (the same numbers with every standard library), so a
// shake looks the same in every run.
class ShakeNoise {
  public:
    // A zero state stays zero through all the shifts, so seed 0 becomes 1.
    explicit ShakeNoise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Uniform in [0, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and
        // never rounds up to 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

}  // namespace

Tween::Tween(Property property, Ref<View> target, Vec2 to, float duration)
    : property_(property),
      target_(std::move(target)),
      to_(to),
      duration_(std::max(0.0f, duration)) {}

Tween& Tween::delay(float seconds) {
    // Once the tween has started, a new delay is ignored.
    if (state_ == State::Waiting)
        delayLeft_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    // Any negative count is stored as -1, endless; 0 is raised to 1, so a tween plays at least
    // once.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::tag(TweenTag tag) {
    tag_ = tag;
    return *this;
}

void Tween::kill(bool complete) {
    if (!isActive())
        return;
    // With the target gone there is nothing to write to, so even a completing kill just drops the
    // tween, without onComplete.
    if (complete && targetAlive()) {
        // The start value is still needed: a Yoyo with an even count ends on it, and a shake has
        // no offsets before begin(). onStart is not fired on this path.
        if (state_ == State::Waiting)
            begin(false);
        finish();
        return;
    }
    state_ = State::Dead;
}

bool Tween::targetAlive() const {
    if (!needsTarget_)
        return true;
    // The getter and setter of a fill reach into the component, so its life counts here, not that
    // of its view.
    if (property_ == Property::Fill)
        return static_cast<bool>(component_);
    return static_cast<bool>(target_);
}

void Tween::advance(double dt) {
    if (!isActive())
        return;
    if (!targetAlive()) {
        state_ = State::Dead;
        return;
    }
    if (state_ == State::Waiting) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0)
            return;
        // Time beyond the delay counts towards the first cycle: with 0.010 left and a frame of
        // 0.016, the tween starts 0.006 in.
        dt = -delayLeft_;
        begin(true);
        // onStart may have killed this tween or destroyed its target.
        if (!isActive() || !targetAlive())
            return;
    }
    elapsed_ += dt;
    // Frame times do not add up exactly: a hair short of the end is the end.
    constexpr double kSlack = 1e-5;
    // The end is measured over all cycles: 0.2 seconds with 3 loops ends at 0.6. A zero duration
    // ends at once, while endless tweens never come in here.
    if (loops_ > 0 &&
        (duration_ <= 0 || elapsed_ >= static_cast<double>(duration_) * loops_ - kSlack)) {
        finish();
        return;
    }
    // With a duration of 0.5 and 0.7 elapsed, cycles is 1.4, index 1 and local 0.4; a Yoyo runs
    // odd cycles backwards and so applies 0.6. An endless tween of zero duration stays at the end
    // value.
    double cycles = duration_ > 0 ? elapsed_ / duration_ : 0;
    double index = std::floor(cycles);
    float local = duration_ > 0 ? static_cast<float>(cycles - index) : 1.0f;
    bool backward = loopType_ == LoopType::Yoyo && std::fmod(index, 2.0) == 1.0;
    applyAt(backward ? 1 - local : local);
}

void Tween::begin(bool notify) {
    state_ = State::Running;
    // Read before onStart runs, so whatever the callback does to the view does not shift the start
    // value.
    captureStart();
    if (notify)
        runCallback(onStart_, "start");
}

void Tween::finish() {
    applyAt(endProgress());
    // Set before the callback, so a kill from inside onComplete finds the tween inactive and
    // cannot complete it twice.
    state_ = State::Finished;
    runCallback(onComplete_, "completion");
}

float Tween::endProgress() const {
    // Two Yoyo loops go there and back and end at 0; three end at 1.
    bool endsBackward = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    return endsBackward ? 0.0f : 1.0f;
}

void Tween::captureStart() {
    // Null for a value tween without an owner, which never touches it; the other cases rely on the
    // caller having checked targetAlive().
    View* view = target_.get();
    switch (property_) {
        case Property::Position:
        case Property::PositionX:
        case Property::PositionY:
            from_ = view->localPosition();
            break;
        case Property::Scale:
        case Property::ScaleX:
        case Property::ScaleY:
        case Property::ShakeScale:
            from_ = view->localScale();
            break;
        case Property::Rotation:
            from_.x = view->rotation();
            break;
        case Property::Alpha:
            from_.x = view->alpha();
            break;
        case Property::Fill:
            from_.x = getter_();
            break;
        case Property::Value:
            break;  // given when the tween was made
    }
    if (property_ == Property::ShakeScale)
        buildShakeOffsets();
}

void Tween::applyAt(float progress) {
    if (property_ == Property::ShakeScale) {
        applyShake(evaluateEase(ease_, progress));
        return;
    }
    float eased = evaluateEase(ease_, progress);
    View* view = target_.get();
    switch (property_) {
        case Property::Position:
            view->setLocalPosition(lerp(from_, to_, eased));
            break;
        case Property::PositionX:
            // The other axis is read afresh each time, so an X and a Y tween can run on one view
            // without undoing each other.
            view->setLocalPosition({lerp(from_.x, to_.x, eased), view->localPosition().y});
            break;
        case Property::PositionY:
            view->setLocalPosition({view->localPosition().x, lerp(from_.y, to_.y, eased)});
            break;
        case Property::Scale:
            view->setLocalScale(lerp(from_, to_, eased));
            break;
        case Property::ScaleX:
            view->setLocalScale({lerp(from_.x, to_.x, eased), view->localScale().y});
            break;
        case Property::ScaleY:
            view->setLocalScale({view->localScale().x, lerp(from_.y, to_.y, eased)});
            break;
        case Property::Rotation:
            view->setRotation(lerp(from_.x, to_.x, eased));
            break;
        case Property::Alpha:
            view->setAlpha(lerp(from_.x, to_.x, eased));
            break;
        case Property::Fill:
            setter_(lerp(from_.x, to_.x, eased));
            break;
        case Property::Value:
            // Without a setter the tween still runs its time and callbacks.
            if (setter_)
                setter_(lerp(from_.x, to_.x, eased));
            break;
        case Property::ShakeScale:
            break;
    }
}

// A shake is a run of random offsets around the start scale, one per vibration,
// each roughly opposite the one before; the last offset is zero, so the shake ends
// exactly where it began.
void Tween::buildShakeOffsets() {
    Shake& shake = *shake_;
    // 10 vibrations a second over 0.5 seconds make 5 offsets. At least two are needed: one to move
    // out and the zero one to return, which also keeps count - 1 above zero in the fade.
    int count = std::max(2, static_cast<int>(std::lround(shake.vibrato * duration_)));
    ShakeNoise noise(shake.seed);
    shake.offsets.assign(static_cast<size_t>(count), Vec2{});
    float angle = noise.next() * 360.0f;
    for (int i = 0; i + 1 < count; ++i) {
        // With 5 offsets the fade runs 1, 0.75, 0.5, 0.25.
        float fade =
            shake.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        float radians = angle * std::numbers::pi_v<float> / 180.0f;
        shake.offsets[static_cast<size_t>(i)] = {std::cos(radians) * shake.strength.x * fade,
                                                 std::sin(radians) * shake.strength.y * fade};
        // A randomness of 90 turns the next offset by 90 to 270 degrees; 0 turns it by exactly
        // 180.
        angle += 180.0f + (noise.next() * 2 - 1) * shake.randomness;
    }
}

void Tween::applyShake(float progress) {
    const auto& offsets = shake_->offsets;
    // With 5 offsets, progress 0.5 gives position 2.5: halfway from offset 1 to offset 2. At 1 the
    // segment is held at 4 and within is 1, which lands on the last offset. The clamp keeps an
    // overshooting ease from making the index negative.
    float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size());
    size_t segment = std::min(static_cast<size_t>(position), offsets.size() - 1);
    float within = position - static_cast<float>(segment);
    Vec2 previous = segment == 0 ? Vec2{} : offsets[segment - 1];
    target_->setLocalScale(from_ + lerp(previous, offsets[segment], within));
}
