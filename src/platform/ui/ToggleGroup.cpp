/*
 * Tracks member toggles through references that may go null, and turns the others off when one
 * goes on. Switching off never calls back into the group, which ends the recursion between the two
 * classes.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/Binder.h"
#include "platform/ui/Toggle.h"

void ToggleGroup::bind(Binder& binder) {
    binder.value("allowSwitchOff", allowSwitchOff_);
}

// Returns a copy, so listeners that join or leave toggles do not disturb a loop over it.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> alive;
    for (const auto& toggle : toggles_) {
        if (toggle)
            alive.push_back(toggle.get());
    }
    return alive;
}

Toggle* ToggleGroup::activeToggle() const {
    for (Toggle* toggle : toggles()) {
        if (toggle->isOn())
            return toggle;
    }
    return nullptr;
}

// Ignores allowSwitchOff_; toggles that were on notify their listeners.
void ToggleGroup::setAllOff() {
    for (Toggle* toggle : toggles())
        toggle->setIsOn(false);
}

void ToggleGroup::join(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& member) { return !member; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.emplace_back(&toggle);
    // Runs on a repeated join too, where the list itself gains no duplicate.
    if (toggle.isOn())
        turnedOn(toggle);
}

// No other toggle is turned on in its place.
void ToggleGroup::leave(Toggle& toggle) {
    std::erase_if(toggles_,
                  [&toggle](const Ref<Toggle>& member) { return !member || member == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    for (Toggle* other : toggles()) {
        if (other != &toggle)
            other->setIsOn(false);
    }
}
