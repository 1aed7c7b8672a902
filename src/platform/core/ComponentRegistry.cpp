/*
 * Makes components from factories looked up by type name, passing each new one through an optional
 * hook.
 */
#include "platform/core/ComponentRegistry.h"

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end())
        return nullptr;
    std::unique_ptr<Component> component = it->second();
    // Calling an empty std::function throws, so an unset hook is skipped.
    if (component && onMade_)
        onMade_(*component);
    return component;
}
