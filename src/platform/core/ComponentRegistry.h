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
    using Made = std::function<void(Component&)>;

    static ComponentRegistry& instance();

    template <class T>
    void add(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_unique<T>(); };
    }
    // Null when the name is unknown.
    std::unique_ptr<Component> create(const std::string& typeName) const;
    // Runs on every component create makes, before it is bound or awake: the layer
    // above hands its components what they need this way.
    void setOnMade(Made onMade) { onMade_ = std::move(onMade); }
    bool has(const std::string& typeName) const { return factories_.count(typeName) > 0; }

  private:
    std::map<std::string, Factory> factories_;
    Made onMade_;
};
