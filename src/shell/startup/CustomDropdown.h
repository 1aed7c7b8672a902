#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"

class CustomDropdownItem;

// Receives the chosen option's id.
using OnCallbackDropdown = std::function<void(int)>;

// A drop-down list: a label with the current choice and, when open, one row per
// option; choosing a row shows its name, closes the list and reports its id.
//
// File fields: "txtOption" (the label), "options" (entries "id:name" in display
// order), "panelOption" (the open list's view), "item" (the row template's resource
// path), "toggleGroup" (the group the rows join; one on panelOption by default).
// Handler offered: "OnClickDropdown" (opens or closes the list).
class CustomDropdown : public Behaviour {
  public:
    static constexpr float kRowHeight = 70;

    struct DropdownOption {
        int id = 0;
        std::string name;
    };

    void bind(Binder& binder) override;

    void AddCallbackDropdown(OnCallbackDropdown value);
    // Builds the rows afresh under panelOption.
    void OnLoadOption();
    void OnClickDropdown();
    void OnChangeOptionsByOption(CustomDropdownItem* row);
    void OnChangeOptionsById(int id);
    void OnChangeOptionsByName(const std::string& name);
    const DropdownOption* getOptionById(int id) const;
    const DropdownOption* getOptionByName(const std::string& name) const;

    OnCallbackDropdown callback;
    Ref<Text> txtOption;
    std::vector<DropdownOption> options;
    Ref<View> panelOption;
    std::string item;
    Ref<ToggleGroup> toggleGroup;
    std::vector<Ref<CustomDropdownItem>> items;
    bool isHide = true;
    std::optional<DropdownOption> currentOption;

  protected:
    void awake() override;
    void onDisable() override;

  private:
    // Shows a chosen option without touching the rows: label, closed list, callback.
    void choose(const DropdownOption& option);
    void showList();
    void clearRows();
    static std::optional<DropdownOption> parseOption(const std::string& entry);
};
