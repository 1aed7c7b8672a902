#include "shell/startup/CustomDropdownItem.h"

#include "platform/core/Binder.h"

void CustomDropdownItem::bind(Binder& binder) {
    binder.component("txtOption", txtOption);
    binder.componentOr("toggle", toggle, &view());
    // Rows are built under the closed list, before they ever wake: the toggle must be
    // known by the time OnParseData puts it in the list's group.
    if (toggle)
        toggle->addListener([this](bool isOn) { OnClickItem(isOn); });
}

void CustomDropdownItem::OnParseData(const CustomDropdown::DropdownOption& value,
                                     ToggleGroup* group) {
    option = value;
    if (txtOption)
        txtOption->setText(option.name);
    if (toggle)
        toggle->setGroup(group);
}

void CustomDropdownItem::OnClickItem(bool isOn) {
    if (isOn && dropdown)
        dropdown->OnChangeOptionsByOption(this);
}
