/*
 * Shows one dropdown option and tells the dropdown when its toggle is switched on.
 */
#include "shell/CustomDropdownItem.h"

#include "platform/core/Binder.h"

void CustomDropdownItem::bind(Binder& binder) {
    binder.component("txtOption", txtOption);
    binder.component("toggle", toggle);
}

void CustomDropdownItem::awake() {
    // A toggle that wasn't bound is looked for on the item's own view.
    if (!toggle)
        toggle = view().getComponent<Toggle>();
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
    // Choosing one option in a group switches another off; that off event is ignored here.
    if (isOn && dropdown)
        dropdown->OnChangeOptionsByOption(this);
}
