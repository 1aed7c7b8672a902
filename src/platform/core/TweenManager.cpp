/*
 * Creates tweens, keeps them in two lists and advances them together. Each factory goes through
 * add(), which files the tween under tweens_, or under pending_ while advance() is walking the
 * first list. Killing only changes a tween's state; advance() alone removes ended tweens, after
 * its walk, and then takes in the pending ones. Queries and kills therefore look at both lists and
 * skip whatever is no longer active.
 */
#include "platform/core/TweenManager.h"

#include <algorithm>
#include <exception>

#include "platform/core/View.h"
#include "platform/services/Log.h"

TweenManager::~TweenManager() = default;

Tween& TweenManager::add(Tween::Property property, Ref<View> target, Vec2 to, float duration) {
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    auto tween = std::unique_ptr<Tween>(new Tween(property, std::move(target), to, duration));
    // Refers to the heap object, so it outlives the move below and any growth of the lists. It is
    // good until advance() removes the ended tween.
    Tween& made = *tween;
    (advancing_ ? pending_ : tweens_).push_back(std::move(tween));
    return made;
}

Tween& TweenManager::moveTo(Ref<View> view, Vec2 position, float duration) {
    return add(Tween::Property::Position, std::move(view), position, duration);
}

Tween& TweenManager::moveXTo(Ref<View> view, float x, float duration) {
    // The unused axis is a filler: applyAt() reads only x for this property, and only y for the
    // PositionY one.
    return add(Tween::Property::PositionX, std::move(view), {x, 0}, duration);
}

Tween& TweenManager::moveYTo(Ref<View> view, float y, float duration) {
    return add(Tween::Property::PositionY, std::move(view), {0, y}, duration);
}

Tween& TweenManager::scaleTo(Ref<View> view, Vec2 scale, float duration) {
    return add(Tween::Property::Scale, std::move(view), scale, duration);
}

Tween& TweenManager::scaleTo(Ref<View> view, float scale, float duration) {
    return scaleTo(std::move(view), Vec2{scale, scale}, duration);
}

Tween& TweenManager::scaleXTo(Ref<View> view, float x, float duration) {
    return add(Tween::Property::ScaleX, std::move(view), {x, 0}, duration);
}

Tween& TweenManager::scaleYTo(Ref<View> view, float y, float duration) {
    return add(Tween::Property::ScaleY, std::move(view), {0, y}, duration);
}

Tween& TweenManager::rotateTo(Ref<View> view, float degrees, float duration) {
    return add(Tween::Property::Rotation, std::move(view), {degrees, 0}, duration);
}

Tween& TweenManager::fadeTo(Ref<View> view, float alpha, float duration) {
    return add(Tween::Property::Alpha, std::move(view), {alpha, 0}, duration);
}

Tween& TweenManager::fill(Ref<Component> component, std::function<float()> getter,
                          std::function<void(float)> setter, float amount, float duration) {
    // The view is recorded as the target so that killTarget() finds fills too. A null component
    // makes a tween that the first advance() drops.
    Tween& tween =
        add(Tween::Property::Fill, component ? &component->view() : nullptr, {amount, 0}, duration);
    tween.component_ = std::move(component);
    tween.getter_ = std::move(getter);
    tween.setter_ = std::move(setter);
    return tween;
}

Tween& TweenManager::shakeScale(Ref<View> view, float duration, Vec2 strength, int vibrato,
                                float randomness, bool fadeOut) {
    // The end value stays empty because a shake is driven by its offsets alone.
    Tween& tween = add(Tween::Property::ShakeScale, std::move(view), {}, duration);
    tween.shake_ = std::make_unique<Tween::Shake>();
    tween.shake_->strength = strength;
    tween.shake_->vibrato = std::max(1, vibrato);
    // At 180 the next offset may point in any direction; more would add nothing.
    tween.shake_->randomness = std::clamp(randomness, 0.0f, 180.0f);
    tween.shake_->fadeOut = fadeOut;
    // Each shake gets its own noise, the same sequence in every run.
    shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
    tween.shake_->seed = shakeSeed_;
    // Replaces the default ease so the vibrations are evenly spaced in time; a chained ease() can
    // still change it.
    tween.ease_ = Ease::Linear;
    return tween;
}

Tween& TweenManager::shakeScale(Ref<View> view, float duration, float strength, int vibrato,
                                float randomness, bool fadeOut) {
    return shakeScale(std::move(view), duration, Vec2{strength, strength}, vibrato, randomness,
                      fadeOut);
}

Tween& TweenManager::value(float from, float to, float duration, std::function<void(float)> setter,
                           Ref<View> owner) {
    // Asked before owner is moved from. It tells a tween that never had an owner, which runs on,
    // from one whose owner was destroyed, which is dropped.
    bool owned = static_cast<bool>(owner);
    Tween& tween = add(Tween::Property::Value, std::move(owner), {to, 0}, duration);
    // Set here because captureStart() reads nothing for a value tween.
    tween.from_ = {from, 0};
    tween.setter_ = std::move(setter);
    tween.needsTarget_ = owned;
    return tween;
}

void TweenManager::advance(float dt) {
    advancing_ = true;
    // Index, not iterators: nothing is added to tweens_ meanwhile, but callbacks
    // reach back into the manager.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        // Start and completion callbacks catch their own exceptions, so what arrives here comes
        // from elsewhere, such as a throwing setter. Only that tween stops, without onComplete,
        // and the rest still advance.
        try {
            tween.advance(dt);
        } catch (const std::exception& error) {
            Log::error("Tween failed and was stopped: {}", error.what());
            tween.state_ = Tween::State::Dead;
        } catch (...) {
            Log::error("Tween failed and was stopped");
            tween.state_ = Tween::State::Dead;
        }
    }
    advancing_ = false;
    // Removal waits until the walk is over, because erasing during it would shift the indexes and
    // destroy a tween whose callback may still be running.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return !tween->isActive(); });
    // These got no share of this frame's dt; their delay and time start counting at the next
    // advance().
    for (auto& tween : pending_)
        tweens_.push_back(std::move(tween));
    pending_.clear();
}

template <class Match>
int TweenManager::killWhere(Match match, bool complete) {
    int killed = 0;
    // Completing runs callbacks that may start tweens (on the same view, even): only
    // the tweens that were there before are candidates, walked by index.
    std::vector<std::unique_ptr<Tween>>* lists[] = {&tweens_, &pending_};
    // Taken before any callback runs: with 3 tweens listed, a fourth started by onComplete is left
    // alone. Otherwise an effect that restarts itself on completion could be killed and restarted
    // without end.
    const size_t counts[] = {tweens_.size(), pending_.size()};
    for (size_t which = 0; which < 2; ++which) {
        for (size_t i = 0; i < counts[which]; ++i) {
            Tween& tween = *(*lists[which])[i];
            // Checked at each step, since the completion of an earlier tween may already have
            // ended this one, which then is not counted.
            if (tween.isActive() && match(tween)) {
                tween.kill(complete);
                ++killed;
            }
        }
    }
    return killed;
}

template <class Match>
bool TweenManager::anyActive(Match match) const {
    // Including pending_ lets a tween started by a callback show up at once.
    for (const auto* list : {&tweens_, &pending_}) {
        for (const auto& tween : *list) {
            if (tween->isActive() && match(*tween))
                return true;
        }
    }
    return false;
}

int TweenManager::killTarget(const View* view, bool complete) {
    // Value tweens without an owner have a null target, so a null view would otherwise match and
    // stop them all.
    if (!view)
        return 0;
    return killWhere([view](const Tween& tween) { return tween.target() == view; }, complete);
}

int TweenManager::killTag(TweenTag tag, bool complete) {
    // Empty tags compare equal, so without this check every untagged tween would be killed. The
    // number 0 is a real tag, not an empty one.
    if (tag.empty())
        return 0;
    return killWhere([tag](const Tween& tween) { return tween.tagId() == tag; }, complete);
}

void TweenManager::killAll() {
    // Nothing is completed, so no onComplete runs and values stay where they are.
    killWhere([](const Tween&) { return true; }, false);
}

bool TweenManager::isTweening(const View* view) const {
    return view && anyActive([view](const Tween& tween) { return tween.target() == view; });
}

bool TweenManager::isTweeningTag(TweenTag tag) const {
    return !tag.empty() && anyActive([tag](const Tween& tween) { return tween.tagId() == tag; });
}

size_t TweenManager::activeCount() const {
    size_t count = 0;
    // Ended tweens stay listed until advance() clears them, so the list sizes alone would count
    // too many.
    for (const auto* list : {&tweens_, &pending_})
        count += static_cast<size_t>(std::count_if(
            list->begin(), list->end(), [](const auto& tween) { return tween->isActive(); }));
    return count;
}
