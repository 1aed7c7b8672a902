#pragma once

#include <concepts>
#include <cstdint>

// The identity a group of tweens is killed by: any object's address (the symbol that
// pulses, the dialog that scales) or a number the caller picks. An empty tag matches
// nothing.
class TweenTag {
  public:
    constexpr TweenTag() = default;
    TweenTag(const void* object)
        : kind_(object ? Kind::Object : Kind::None),
          value_(reinterpret_cast<std::uintptr_t>(object)) {}
    template <std::integral I>
    constexpr TweenTag(I number)
        : kind_(Kind::Number), value_(static_cast<std::uintptr_t>(number)) {}

    constexpr bool empty() const { return kind_ == Kind::None; }
    constexpr bool operator==(const TweenTag&) const = default;

  private:
    enum class Kind { None, Object, Number };
    Kind kind_ = Kind::None;
    std::uintptr_t value_ = 0;
};
