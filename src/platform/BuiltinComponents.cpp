/*
 * Ties type names to the widget classes they create, so that the registry can later make each
 * widget from its name. It has to run before anything asks the registry for one of these names.
 */
#include "platform/BuiltinComponents.h"

#include "platform/Button.h"
#include "platform/ComponentRegistry.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutGroup.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/SortingOverride.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"

void registerBuiltinComponents() {
    auto& registry = ComponentRegistry::instance();
    // The string is the lookup key and is independent of the class name: a class can be renamed
    // freely, but a changed string no longer matches files that use the old one.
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
