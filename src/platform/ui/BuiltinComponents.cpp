/*
 * Ties each component class to the name by which files ask for it, all in the single shared
 * ComponentRegistry. A component missing from this list is not registered here.
 */
#include "platform/ui/BuiltinComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

void registerBuiltinComponents() {
    auto& registry = ComponentRegistry::instance();
    // The string is what scene and template files contain, so renaming a class must not change it
    // unless those files change too.
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<Toggle>("Toggle");
    registry.add<ToggleGroup>("ToggleGroup");
    registry.add<ScrollView>("ScrollView");
    registry.add<InputField>("InputField");
    registry.add<SortingOverride>("SortingOverride");
    registry.add<LayoutGroup>("LayoutGroup");
}
