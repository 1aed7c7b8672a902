#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/startup/CustomDropdown.h"

// One row of a CustomDropdown's open list: its option's name and a toggle that
// chooses it when switched on.
//
// File fields: "txtOption" (the label), "toggle" (the row's Toggle; the row's own
// view by default).
class CustomDropdownItem : public Behaviour {
  public:
    void bind(Binder& binder) override;

    void OnParseData(const CustomDropdown::DropdownOption& value, ToggleGroup* group);
    void OnClickItem(bool isOn);

    Ref<CustomDropdown> dropdown;
    CustomDropdown::DropdownOption option;
    Ref<Text> txtOption;
    Ref<Toggle> toggle;
};
