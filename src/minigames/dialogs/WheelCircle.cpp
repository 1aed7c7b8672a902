/*
 * Turns the wheel's view from its last resting angle to a target angle over a fixed time. OnSpin
 * stores the target and the callback, update advances the clock each frame, and the closing frame
 * calls the callback once.
 */
#include "minigames/dialogs/WheelCircle.h"

#include <cmath>

#include "minigames/WheelLuckyRule.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/services/Random.h"

void WheelCircle::bind(Binder& binder) {
    binder.value("totalItem", totalItem);
}

void WheelCircle::OnSpin(int index, int dir, OnFinishSpinCallback callback) {
    callback_ = std::move(callback);
    _currentLerpRotationTime = 0;
    const int turns = WheelLuckyRule::DrawTurns(Engine::current().random());
    _finalAngle = WheelLuckyRule::FinalAngle(index, dir, turns, totalItem);
    _isStarted = true;
}

void WheelCircle::update(float dt) {
    if (!_isStarted)
        return;
    float t = _currentLerpRotationTime + dt;
    const bool finished = t > WheelLuckyRule::kSpinSeconds || view().rotation() == _finalAngle;
    if (finished) {
        _isStarted = false;
        // Pins the clock to the end, so a late frame cannot carry the wheel past its target.
        t = WheelLuckyRule::kSpinSeconds;
        applyAngle(t);
        // Keeps only the part within one turn: -1485 becomes -45, the same position.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        OnFinishSpin();
        return;
    }
    _currentLerpRotationTime = t;
    applyAngle(t);
}

void WheelCircle::applyAngle(float t) {
    const float fraction = WheelLuckyRule::Ease(t / WheelLuckyRule::kSpinSeconds);
    view().setRotation(_startAngle + (_finalAngle - _startAngle) * fraction);
}

void WheelCircle::OnFinishSpin() {
    if (callback_) {
        // Emptied before the call, so a callback that starts another spin does not lose its new
        // one.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback();
    }
}
