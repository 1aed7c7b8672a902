/*
 * Runs a drop-down list whose options come from "id:name" entries in the scene file. bind parses
 * them, OnLoadOption turns them into rows, and isHide decides through showList whether the list is
 * visible. A choice arrives either from a row or by id or name in code; both ways set the caption,
 * close the list and then report the id to the single callback. Opening the list builds no rows,
 * so OnLoadOption has to run first.
 */
#include "shell/startup/CustomDropdown.h"

#include <charconv>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "shell/startup/CustomDropdownItem.h"

void CustomDropdown::bind(Binder& binder) {
    binder.component("txtOption", txtOption);
    // Has to be bound before toggleGroup, whose fallback reads panelOption at the time of the
    // call.
    binder.view("panelOption", panelOption);
    binder.value("item", item);
    // The rows' group, the list's own when the file names none.
    binder.componentOr("toggleGroup", toggleGroup, panelOption.get());
    std::vector<std::string> entries;
    binder.value("options", entries);
    for (const std::string& entry : entries) {
        if (std::optional<DropdownOption> option = parseOption(entry))
            options.push_back(std::move(*option));
        else
            binder.fail("options", "\"" + entry + "\" is not \"id:name\"");
    }
    binder.handler("OnClickDropdown", [this](const std::string&) { OnClickDropdown(); });
}

// Splits at the first colon, so "12:Red:Blue" gives id 12 and name "Red:Blue". The digits must
// fill the whole part before it: "12x:Red" and " 12:Red" are refused, as is a number too large for
// the id. "12:" is accepted with an empty name.
std::optional<CustomDropdown::DropdownOption> CustomDropdown::parseOption(
    const std::string& entry) {
    size_t colon = entry.find(':');
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    DropdownOption option;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, option.id);
    if (error != std::errc() || end != entry.data() + colon)
        return std::nullopt;
    option.name = entry.substr(colon + 1);
    return option;
}

void CustomDropdown::awake() {
    showList();
}

// Disabling discards the rows but keeps the options, so OnLoadOption must run again before rows
// reappear.
void CustomDropdown::onDisable() {
    clearRows();
}

// Holds one callback; a second call replaces the first.
void CustomDropdown::AddCallbackDropdown(OnCallbackDropdown value) {
    callback = std::move(value);
}

void CustomDropdown::OnLoadOption() {
    clearRows();
    showList();
    if (!panelOption)
        return;
    // The list grows downwards from where its top edge stands.
    const Vec2 oldSize = panelOption->size();
    const float height = kRowHeight * static_cast<float>(options.size());
    const Vec2 position = panelOption->localPosition();
    panelOption->setSize({oldSize.x, height});
    // The position is the list's centre, so it moves by half the height change. From height 100 at
    // y 0 to height 240, y becomes (100 - 240) / 2 = -70, and the top edge stays at 50.
    panelOption->setLocalPosition({position.x, position.y + (oldSize.y - height) / 2});
    for (const DropdownOption& option : options) {
        View* row = Engine::current().resources().instantiate(item, *panelOption);
        CustomDropdownItem* rowItem = row ? row->getComponent<CustomDropdownItem>() : nullptr;
        if (!rowItem) {
            Log::error("CustomDropdown: row template {} has no CustomDropdownItem", item);
            if (row)
                row->destroy();
            // Stops at the first bad row, since the others use the same template.
            return;
        }
        // Rows are told apart by their option's id (scripts and tests click them).
        row->setName(row->name() + "_" + std::to_string(option.id));
        row->setActive(true);
        // Set before the row is given its data, so it already knows its owner by then.
        rowItem->dropdown = this;
        rowItem->OnParseData(option, toggleGroup.get());
        items.emplace_back(rowItem);
    }
}

void CustomDropdown::OnClickDropdown() {
    isHide = !isHide;
    showList();
}

// The path for a choice made on a row, which also keeps the option as currentOption.
void CustomDropdown::OnChangeOptionsByOption(CustomDropdownItem* row) {
    if (!row)
        return;
    currentOption = row->option;
    if (txtOption)
        txtOption->setText(row->option.name);
    isHide = true;
    showList();
    // Without notification, since a notifying change could report the same choice again.
    if (row->toggle)
        row->toggle->setIsOnWithoutNotify(true);
    // Comes last, so the callback finds the caption set and the list closed.
    if (callback)
        callback(row->option.id);
}

void CustomDropdown::OnChangeOptionsById(int id) {
    if (const DropdownOption* option = getOptionById(id))
        choose(*option);
    else
        Log::error("CAN'T NOT FIND OPTION BY ID: " + std::to_string(id));
}

void CustomDropdown::OnChangeOptionsByName(const std::string& name) {
    if (const DropdownOption* option = getOptionByName(name))
        choose(*option);
    else
        Log::error("CAN'T NOT FIND OPTION BY NAME: " + name);
}

void CustomDropdown::choose(const DropdownOption& option) {
    // Copied: the callback may change the options.
    const DropdownOption chosen = option;
    if (txtOption)
        txtOption->setText(chosen.name);
    isHide = true;
    showList();
    if (callback)
        callback(chosen.id);
}

// With duplicate ids the first one wins. The pointer leads into options and lasts only until that
// vector changes, hence the copy in choose.
const CustomDropdown::DropdownOption* CustomDropdown::getOptionById(int id) const {
    for (const DropdownOption& option : options) {
        if (option.id == id)
            return &option;
    }
    return nullptr;
}

const CustomDropdown::DropdownOption* CustomDropdown::getOptionByName(
    const std::string& name) const {
    for (const DropdownOption& option : options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

void CustomDropdown::showList() {
    if (panelOption)
        panelOption->setActive(!isHide);
}

// Skips rows that are already gone, then empties the list so that a rebuild starts from nothing.
void CustomDropdown::clearRows() {
    for (const Ref<CustomDropdownItem>& row : items) {
        if (row)
            row->view().destroy();
    }
    items.clear();
}
