#pragma once

#include <memory>

template <class T>
class Ref;

// Base of everything the view tree owns (views, components, behaviours). It carries a
// life token that weak references watch, so a Ref reads null the moment its object
// is destroyed, before the memory itself is released.
class Object {
  public:
    Object() : life_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *life_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool isAlive() const { return *life_; }

  protected:
    // From now on every Ref to this object reads null.
    void markDestroyed() { *life_ = false; }

  private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> life_;
};
