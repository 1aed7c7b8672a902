/*
 * Runs a dropdown from scene and row files written to a temporary folder, so its options, row
 * height and list position are known numbers. A choice can come from a click on a row or from a
 * call by id or name, and each reports the id through the callback, which the fixture collects.
 * Rows do not exist until OnLoadOption builds them, so the tests that need rows call it first. The
 * last test loads a second scene to check how option strings are parsed.
 */
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/startup/CustomDropdown.h"
#include "shell/startup/CustomDropdownItem.h"
#include "shell/startup/StartupFixture.h"

namespace {

// A dropdown of three colours whose list opens below its header.
constexpr const char* kScene = R"({"views": [{
  "name": "Root", "fill": true,
  "children": [{
    "name": "Dropdown", "position": [0, 200], "size": [260, 60],
    "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": "OnClickDropdown"},
      {"type": "CustomDropdown", "txtOption": "Label", "panelOption": "List", "item": "GUI/Row",
       "options": ["3:Red", "7:Green", "9:Blue"]}
    ],
    "children": [
      {"name": "Label", "components": [{"type": "Text", "text": "pick"}]},
      {"name": "List", "active": false, "position": [0, -65], "size": [260, 70],
       "components": [{"type": "Image"}, {"type": "ToggleGroup"},
                      {"type": "LayoutGroup", "direction": "vertical", "spacing": 0}]}
    ]
  }]
}]})";

// The template each option's row is made from. Its height of 70 is what the list's expected height
// is worked out from: 3 rows give 210.
constexpr const char* kRow = R"({
  "name": "Row", "size": [260, 70],
  "components": [{"type": "Image"}, {"type": "Toggle"},
                 {"type": "CustomDropdownItem", "txtOption": "Label"}],
  "children": [{"name": "Label", "components": [{"type": "Text"}]}]
})";

class DropdownTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        files.write("Scenes/Drop.json", kScene);
        files.write("GUI/Row.json", kRow);
        startEngine(files.path().string());
        engine->scenes().loadNow("Drop");
        step();
        dropdown = find("Root/Dropdown")->getComponent<CustomDropdown>();
        // The ids are collected in a vector rather than a single value, so a choice reported twice
        // would show up.
        dropdown->AddCallbackDropdown([this](int id) { chosen.push_back(id); });
    }
    std::string label() const { return textOf("Root/Dropdown/Label"); }

    TempFolder files;
    CustomDropdown* dropdown = nullptr;
    std::vector<int> chosen;
};

// The full path by hand: build the rows, open the list with the header button, press a row. Rows
// are found by the option's id, so "Row_7" is Green.
TEST_F(DropdownTest, ChoosingARowClosesTheListShowsItsNameAndReportsItsIdOnce) {
    dropdown->OnLoadOption();
    step();
    EXPECT_FALSE(isActive("Root/Dropdown/List"));
    View* list = find("Root/Dropdown/List");
    EXPECT_EQ(list->childCount(), 3u);
    // 70 per row, growing down from the top edge where it stood (-65 + 35 = -30).
    EXPECT_FLOAT_EQ(list->size().y, 210);
    // Positions refer to the view's centre. Growing from 70 to 210 must therefore move the centre
    // from -65 to -135, as -135 + 105 is again -30.
    EXPECT_FLOAT_EQ(list->localPosition().y + list->size().y / 2, -30);

    click("Root/Dropdown");
    ASSERT_TRUE(isActive("Root/Dropdown/List"));
    click("Root/Dropdown/List/Row_7");

    EXPECT_EQ(chosen, std::vector<int>{7});
    EXPECT_EQ(label(), "Green");
    EXPECT_FALSE(isActive("Root/Dropdown/List"));
    EXPECT_TRUE(dropdown->isHide);
    ASSERT_TRUE(dropdown->currentOption.has_value());
    EXPECT_EQ(dropdown->currentOption->id, 7);
}

// A choice made by code shows the name, reports the id and closes the list, but leaves
// currentOption empty and every row's toggle off, unlike a press on a row.
TEST_F(DropdownTest, ChoosingByIdOrNameLeavesRowsAndCurrentOptionAlone) {
    struct Case {
        bool byId;
        int id;
        std::string name;
        std::string label;
        std::vector<int> chosen;
        std::string logged;
    };
    // The last two cases miss: no option has id 4, and names are compared with case, so "red" does
    // not find "Red".
    const std::vector<Case> cases = {
        {true, 9, "", "Blue", {9}, ""},
        {false, 0, "Red", "Red", {3}, ""},
        {true, 4, "", "pick", {}, "CAN'T NOT FIND OPTION BY ID: 4"},
        {false, 0, "red", "pick", {}, "CAN'T NOT FIND OPTION BY NAME: red"},
    };
    for (const Case& c : cases) {
        find("Root/Dropdown/Label")->getComponent<Text>()->setText("pick");
        chosen.clear();
        dropdown->OnLoadOption();
        // A miss in an earlier round leaves isHide false, so it is set back here for the click
        // below to open the list.
        dropdown->isHide = true;
        dropdown->OnClickDropdown();
        ASSERT_TRUE(isActive("Root/Dropdown/List"));
        // A new capture for each case keeps an error logged by an earlier case from satisfying
        // this one.
        LogCapture log;
        if (c.byId)
            dropdown->OnChangeOptionsById(c.id);
        else
            dropdown->OnChangeOptionsByName(c.name);

        EXPECT_EQ(label(), c.label) << c.id << c.name;
        EXPECT_EQ(chosen, c.chosen) << c.id << c.name;
        EXPECT_FALSE(dropdown->currentOption.has_value());
        for (const auto& row : dropdown->items)
            EXPECT_FALSE(row->toggle->isOn());
        if (c.logged.empty()) {
            EXPECT_TRUE(dropdown->isHide);
        } else {
            EXPECT_TRUE(log.has(Log::Level::Error, c.logged));
            EXPECT_FALSE(dropdown->isHide) << "a miss changes nothing";
        }
    }
}

// Loading twice must replace the rows, giving 3 and not 6. Hiding the dropdown drops them, and
// showing it again does not bring them back: that takes another OnLoadOption.
TEST_F(DropdownTest, RowsAreBuiltAfreshAndGoWhenTheDropdownIsHidden) {
    dropdown->OnLoadOption();
    dropdown->OnLoadOption();
    step();
    EXPECT_EQ(find("Root/Dropdown/List")->childCount(), 3u);
    EXPECT_EQ(dropdown->items.size(), 3u);

    find("Root/Dropdown")->setActive(false);
    step();
    EXPECT_TRUE(dropdown->items.empty());
    EXPECT_EQ(find("Root/Dropdown/List")->childCount(), 0u);

    find("Root/Dropdown")->setActive(true);
    step();
    EXPECT_EQ(find("Root/Dropdown/List")->childCount(), 0u);
}

TEST_F(DropdownTest, AnOptionThatIsNotIdColonNameIsReportedAndSkipped) {
    // The engine is already running when this file is written, and loadNow still finds it. "two"
    // has no colon and ":x" has no id.
    files.write("Scenes/Bad.json", R"({"views": [{"name": "Bad", "components": [
        {"type": "CustomDropdown", "options": ["1:One", "two", ":x", "3:Three"]}]}]})");
    LogCapture log;
    engine->scenes().loadNow("Bad");
    CustomDropdown* bad = find("Bad")->getComponent<CustomDropdown>();
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(bad->options.size(), 2u);
    // The skipped entries leave no gap: Three was fourth in the file and is now at index 1.
    EXPECT_EQ(bad->options[1].name, "Three");
    EXPECT_TRUE(log.contains(Log::Level::Error, "\"two\" is not \"id:name\""));
    EXPECT_TRUE(log.contains(Log::Level::Error, "\":x\" is not \"id:name\""));
}

}  // namespace
