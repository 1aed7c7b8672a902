#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// A listener that can be compared: two callbacks are the same when they name the
// same target object and the same handler, whatever the function object holds.
// That is what lets a view register twice without being called twice, and lets it
// unregister with a freshly made, equal callback.
template <class... Args>
class Callback {
  public:
    Callback() = default;
    Callback(const void* target, std::string_view handler, std::function<void(Args...)> call)
        : target_(target), handler_(handler), call_(std::move(call)) {}

    void operator()(Args... args) const {
        if (call_)
            call_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const Callback& other) const {
        return target_ == other.target_ && handler_ == other.handler_;
    }
    const void* target() const { return target_; }

  private:
    const void* target_ = nullptr;
    std::string_view handler_;
    std::function<void(Args...)> call_;
};

// An ordered list of callbacks without duplicates (by Callback equality).
template <class... Args>
class CallbackList {
  public:
    // False when an equal callback was already registered.
    bool add(Callback<Args...> callback) {
        if (contains(callback))
            return false;
        callbacks_.push_back(std::move(callback));
        return true;
    }
    bool remove(const Callback<Args...>& callback) {
        auto it = std::find(callbacks_.begin(), callbacks_.end(), callback);
        if (it == callbacks_.end())
            return false;
        callbacks_.erase(it);
        return true;
    }
    bool contains(const Callback<Args...>& callback) const {
        return std::find(callbacks_.begin(), callbacks_.end(), callback) != callbacks_.end();
    }
    // Calls every callback in registration order. A callback may add or remove
    // callbacks while this runs: the call goes to the list as it was.
    void invoke(Args... args) const {
        auto snapshot = callbacks_;
        for (const auto& callback : snapshot)
            callback(args...);
    }
    size_t size() const { return callbacks_.size(); }
    bool empty() const { return callbacks_.empty(); }

  private:
    std::vector<Callback<Args...>> callbacks_;
};
