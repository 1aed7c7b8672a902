#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

// A weak, non-owning reference to a view, component or behaviour. It reads null once
// the object has been destroyed, so holders never dangle.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object)
            life_ = static_cast<const Object*>(object)->life_;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_ && *life_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* object_ = nullptr;
    std::shared_ptr<bool> life_;
};
