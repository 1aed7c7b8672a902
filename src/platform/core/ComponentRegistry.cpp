/*
 * Keeps one shared registry, built on first use, and makes components through the factory stored
 * under a name.
 */
#include "platform/core/ComponentRegistry.h"

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}
