#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Binder.h"

// What a control calls when it is used or changes: first the handlers its file names
// (without the value), then the listeners added in code (with it). Both lists are
// copied before the calls, since a call may add listeners or destroy the control
// (closing its dialog).
template <class... Args>
class ControlEvent {
  public:
    // For the binder to fill from the file.
    std::vector<BoundHandler>& handlers() { return handlers_; }

    void addListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void clearListeners() { listeners_.clear(); }

    void notify(Args... args) const {
        auto handlers = handlers_;
        auto listeners = listeners_;
        for (const auto& handler : handlers)
            handler();
        for (const auto& listener : listeners) {
            if (listener)
                listener(args...);
        }
    }

  private:
    std::vector<BoundHandler> handlers_;
    std::vector<std::function<void(Args...)>> listeners_;
};
