#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"

// Makes components by the type name that scene and template files use
// ("Text", "Button", "MessageBox", ...). Built-in components and every game
// behaviour register here once, at start-up.
class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& instance();

    template <class T>
    void add(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_unique<T>(); };
    }
    // Null when the name is unknown.
    std::unique_ptr<Component> create(const std::string& typeName) const;
    bool has(const std::string& typeName) const { return factories_.count(typeName) > 0; }

  private:
    std::map<std::string, Factory> factories_;
};
