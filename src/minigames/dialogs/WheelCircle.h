#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

using OnFinishSpinCallback = std::function<void()>;

// The turning prize wheel: a spin runs eight seconds, easing in and out, from where the
// last one stopped to k whole turns plus the prize segment's offset.
//
// File fields: "totalItem" (segments, 8 by default).
class WheelCircle : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnSpin(int index, int dir, OnFinishSpinCallback callback);
    void OnFinishSpin();
    bool isStarted() const { return _isStarted; }
    // Where the running (or last) spin ends, in degrees.
    float finalAngle() const { return _finalAngle; }

    int totalItem = 8;

  protected:
    void update(float dt) override;

  private:
    void applyAngle(float t);

    bool _isStarted = false;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    OnFinishSpinCallback callback_;
};
