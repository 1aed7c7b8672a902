/*
 * Builds views from JSON text through TemplateLoader and checks that the values reach the
 * components. The first test loads one large panel, reads many of its fields back and then works
 * the widgets to see their handlers arrive at the Sink component. The other two feed in words
 * outside a choice and huge numbers, and look at the errors logged and at what was built all the
 * same. Sink must be in the ComponentRegistry before the panel is built, which SetUp takes care
 * of.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Binder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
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
#include "platform/ui/UiFixture.h"

namespace {

// Offers the handlers the file's widgets name.
class Sink : public Behaviour {
  public:
    // Offers the names that onClick, onValueChanged and onEndEdit refer to in the panel text. OnOk
    // appends the file's arg, so the Ok button with arg "!" is recorded as "ok!"; OnChanged drops
    // its argument.
    void bind(Binder& binder) override {
        binder.handler("OnOk", [this](const std::string& arg) { calls.push_back("ok" + arg); });
        binder.handler("OnChanged", [this](const std::string&) { calls.push_back("changed"); });
    }
    // Shared by both handlers, so it shows the order of the calls as well as their number.
    std::vector<std::string> calls;
};

// Fields such as fill, content, textView and group hold paths that start at the widget's own view:
// "Fill" is a child of the slider, and ".." is the parent, here the panel that carries the
// ToggleGroup.
constexpr const char* kPanel = R"({
  "name": "Panel", "size": [800, 600],
  "components": [
    {"type": "Sink"},
    {"type": "Image", "color": "#204060", "style": "panel", "radius": 24, "shadow": false,
     "gradientTop": "#305070", "borderWidth": 3, "borderColor": "gold", "raycastTarget": false,
     "fillMethod": "radial360", "fillAmount": 0.5, "fillOrigin": "top", "fillClockwise": false,
     "preserveAspect": true},
    {"type": "ToggleGroup", "allowSwitchOff": true},
    {"type": "SortingOverride", "layer": "Overlay", "order": 3}
  ],
  "children": [
    {"name": "Title", "size": [400, 60], "components": [
      {"type": "Text", "text": "<b>Hi</b>", "fontSize": 32, "color": "yellow", "alignment": "left",
       "verticalAlignment": "top", "bold": true, "wrap": false, "bestFit": true,
       "minFontSize": 12, "lineSpacing": 1.2, "richText": true, "shadow": true}]},
    {"name": "Ok", "position": [0, -200], "size": [200, 70], "components": [
      {"type": "Button", "onClick": {"handler": "OnOk", "arg": "!"}, "interactable": true,
       "color": "green", "pressedScale": 0.95}]},
    {"name": "Volume", "position": [0, -100], "size": [300, 20], "components": [
      {"type": "Slider", "value": 3, "minValue": 1, "maxValue": 5, "wholeNumbers": true,
       "fill": "Fill", "handle": "Handle", "interactable": true, "onValueChanged": "OnChanged"}],
     "children": [{"name": "Fill"}, {"name": "Handle"}]},
    {"name": "Sound", "position": [-200, 0], "components": [
      {"type": "Toggle", "isOn": true, "checkmark": "Check", "group": "..",
       "interactable": true, "onValueChanged": "OnChanged"}],
     "children": [{"name": "Check"}]},
    {"name": "List", "position": [200, 100], "size": [200, 200], "components": [
      {"type": "ScrollView", "content": "Content", "vertical": true, "horizontal": true,
       "wheelStep": 30}],
     "children": [{"name": "Content", "components": [
       {"type": "LayoutGroup", "direction": "grid", "spacing": 4, "padding": 6,
        "cellSize": [50, 50], "columns": 3, "fitContent": true}]}]},
    {"name": "Nick", "position": [0, 200], "size": [300, 50], "components": [
      {"type": "InputField", "text": "Bob", "textView": "Label", "placeholder": "Hint",
       "characterLimit": 12, "password": true, "interactable": true, "onValueChanged": "OnChanged",
       "onEndEdit": "OnOk"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Hint"}]}
  ]
})";

class ComponentFilesTest : public UiTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, so the fixture is ready before this class adds to it.
        UiTest::SetUp();
        ComponentRegistry::instance().add<Sink>("Sink");
    }
    // Passes on what the loader returns, so callers assert that it is not null before they use it.
    // Text that is not valid JSON never gets that far, since parse throws.
    View* build(const char* text) {
        return TemplateLoader(engine->resources())
            .instantiate(nlohmann::json::parse(text), "Test/Panel", scene());
    }
    // Counts the lines at Error level only. contains can tell that a message is there, but not
    // that it is the only one.
    int errors() const {
        int count = 0;
        for (const auto& line : log.lines())
            count += line.level == Log::Level::Error ? 1 : 0;
        return count;
    }
};

TEST_F(ComponentFilesTest, EveryBuiltInFieldCanBeSetFromAFile) {
    View* panel = build(kPanel);
    ASSERT_NE(panel, nullptr);
    // Any captured line fails the test, whatever its level, and its text becomes the failure
    // message. A field the loader complains about is thus named directly.
    for (const auto& line : log.lines())
        ADD_FAILURE() << line.text;

    auto* image = panel->getComponent<Image>();
    // The text gives no alpha, so the colour has to come out opaque.
    EXPECT_EQ(image->color(), (Color{0x20, 0x40, 0x60, 255}));
    EXPECT_EQ(image->shape().radius, 24);  // the field beats the style
    EXPECT_EQ(image->shape().gradientTop, (Color{0x30, 0x50, 0x70, 255}));
    EXPECT_TRUE(image->shape().gradientBottom);  // from the style
    EXPECT_EQ(image->shape().borderWidth, 3);
    EXPECT_EQ(image->shape().borderColor, *Color::parse("gold"));
    EXPECT_FALSE(image->shadow());
    EXPECT_FALSE(image->blocksPointer());
    EXPECT_EQ(image->fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin(), FillOrigin::Top);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_TRUE(image->preserveAspect());
    EXPECT_TRUE(panel->getComponent<ToggleGroup>()->allowSwitchOff());
    EXPECT_EQ(panel->getComponent<SortingOverride>()->layer(), "Overlay");
    EXPECT_EQ(panel->getComponent<SortingOverride>()->order(), 3);

    auto* title = panel->find("Title")->getComponent<Text>();
    EXPECT_EQ(title->text(), "<b>Hi</b>");
    EXPECT_EQ(title->fontSize(), 32);
    EXPECT_EQ(title->color(), *Color::parse("yellow"));
    EXPECT_TRUE(title->bold());

    auto* slider = panel->find("Volume")->getComponent<Slider>();
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(slider->minValue(), 1);
    EXPECT_EQ(slider->maxValue(), 5);
    EXPECT_FLOAT_EQ(panel->find("Volume/Handle")->localPosition().x, 0);  // the middle
    // wholeNumbers rounds the value being set, so 4.4 is stored as 4. This change also makes the
    // first entry in the sink's calls.
    slider->setValue(4.4f);
    EXPECT_EQ(slider->value(), 4);

    auto* toggle = panel->find("Sound")->getComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // The path ".." must lead to the very component on the panel, not to an equal one.
    EXPECT_EQ(toggle->group(), panel->getComponent<ToggleGroup>());
    EXPECT_TRUE(panel->find("Sound/Check")->activeSelf());

    auto* scroll = panel->find("List")->getComponent<ScrollView>();
    EXPECT_EQ(scroll->content(), panel->find("List/Content"));
    // Seven cells in three columns need three rows. Both ways that makes 3 * 50 for the cells, 2 *
    // 4 for the spacing and 2 * 6 for the padding, 170 in all, which fitContent makes the size of
    // the content. It is read only after a step, when the layout has run.
    for (int i = 0; i < 7; ++i)
        panel->find("List/Content")->createChild("Cell");
    step();
    EXPECT_EQ(panel->find("List/Content")->size(), (Vec2{170, 170}));

    auto* field = panel->find("Nick")->getComponent<InputField>();
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_EQ(field->characterLimit(), 12);
    EXPECT_TRUE(field->isPassword());
    // The label shows one bullet per character, while the field itself still returns the plain
    // text.
    EXPECT_EQ(panel->find("Nick/Label")->getComponent<Text>()->text(), "•••");
    // The placeholder is hidden while the field has text.
    EXPECT_FALSE(panel->find("Nick/Hint")->activeSelf());

    auto* sink = panel->getComponent<Sink>();
    // Uses the button's world position, so the click lands wherever its parents have put it.
    click(panel->find("Ok")->worldPosition());
    toggle->setIsOn(false);
    field->setText("Al");
    // In order: the slider, the Ok button, the toggle and the text field. Four entries also mean
    // that loading the initial values called no handler, and that setText does not set off
    // onEndEdit, which would have added another "ok".
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"changed", "ok!", "changed", "changed"}));
}

TEST_F(ComponentFilesTest, AWordOutsideAChoiceIsReportedWithItsField) {
    // Both words look plausible but are not among the choices of their fields. They sit in two
    // components, so the load has to go on after the first report.
    View* label = build(R"({"name": "Label", "components": [
        {"type": "Text", "alignment": "middle"},
        {"type": "Image", "fillMethod": "vertical"}]})");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(log.contains(Log::Level::Error, "alignment"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "'middle'"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "fillMethod"));
    // One error for each wrong word, with no further ones following from it.
    EXPECT_EQ(errors(), 2);
    // A refused word does not cost the component: the image is there, with its fill method at
    // None.
    EXPECT_EQ(label->getComponent<Image>()->fillMethod(), FillMethod::None);
}

// Values no real file has, far beyond what the drawing or the layout could use, lay
// out and draw like any other: clamped, never converted out of range.
TEST_F(ComponentFilesTest, HugeSizesFromAFileLayOutAndDraw) {
    // 1e38 is still a finite float, as the limit is about 3.4e38, but far outside the range of
    // int. Converting such a value to an integer is undefined in C++ unless it is clamped first.
    View* panel = build(R"({"name": "Huge", "size": [1e38, 100], "components": [
        {"type": "Image", "radius": 1e30, "borderWidth": 1e30},
        {"type": "Text", "text": "hello", "fontSize": 1e9, "bestFit": true},
        {"type": "LayoutGroup", "direction": "grid", "cellSize": [1, 1], "spacing": 0}],
        "children": [{"name": "A"}, {"name": "B"}]})");
    ASSERT_NE(panel, nullptr);
    // Cells one unit wide in a box of 1e38 would give a column count no int can hold. A bad
    // conversion there could push the second cell into another row, which the comparison below
    // would show.
    step(2);
    // Both cells fit in the one row the huge box has room for.
    EXPECT_EQ(panel->find("A")->localPosition().y, panel->find("B")->localPosition().y);
    // Extreme numbers count as valid input, so they must pass without an error line.
    EXPECT_EQ(errors(), 0);
}

}  // namespace
