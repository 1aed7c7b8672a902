/*
 * Builds view trees from JSON templates and compares them with what the JSON asked for, or with
 * the error lines that building logs. Some tests write files into the temporary resource folder
 * and instantiate them by path; others hand the loader a parsed node directly, with "T" as the
 * name for its reports. The validate calls go over the same kinds of mistake but return a list of
 * problems and build nothing. An error in one field or child should cost just that part, so tests
 * look at both the report and what was still built. The override tests place two uses of one
 * template side by side, to show that a change to one stays out of the other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/CoreFixture.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class TemplateTest : public EngineTest {
  protected:
    // Returns null when the template cannot be loaded, otherwise the new root, already a child of
    // the scene root.
    View* instantiate(const std::string& path) {
        return engine->resources().instantiate(path, scene());
    }
    // Gives one string per problem, so an empty list means that none was found.
    std::vector<std::string> validate(const std::string& path) {
        return TemplateLoader(engine->resources()).validate(path);
    }
};

// Gives the root's Holder a value of many kinds at once. 12345678901 does not fit in 32 bits, so
// it shows that a wide integer arrives whole. The paths start from the view that carries the
// component, and one of them leads to an inactive view. The onClick list mixes both ways to name a
// handler: an object with an argument, and a bare name.
constexpr const char* kDialog = R"({
  "name": "Dialog",
  "size": [600, 400],
  "components": [
    {"type": "Holder", "label": "dlg", "target": "Panel/Title", "probe": "Panel/Ok",
     "items": ["Panel/Title", "Panel/Ok"], "count": 3, "flag": true, "big": 12345678901,
     "ratio": 0.5, "color": "#102030", "offset": [4, -2], "numbers": [1, 2],
     "words": ["a", "b"]}
  ],
  "children": [
    {"name": "Panel", "position": [10, 20], "scale": 0.5, "rotation": 90, "alpha": 0.8,
     "children": [
       {"name": "Title", "active": false, "fill": true},
       {"name": "Ok", "components": [
         {"type": "Probe", "tag": "ok"},
         {"type": "Holder", "label": "ok", "onClick": [{"handler": "OnHello", "arg": "7"}, "OnHello"]}
       ]}
     ]}
  ]
})";

}  // namespace

TEST_F(TemplateTest, BuildsViewsFieldsAndComponentsAndBindsBeforeAwake) {
    resources.write("GUI/Dialog.json", kDialog);
    View* root = instantiate("GUI/Dialog");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &scene());
    EXPECT_EQ(root->size(), (Vec2{600, 400}));

    View* panel = root->find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->localPosition(), (Vec2{10, 20}));
    // A single number for the scale applies to both axes.
    EXPECT_EQ(panel->localScale(), (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(panel->rotation(), 90);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.8f);
    View* title = root->find("Panel/Title");
    EXPECT_FALSE(title->activeSelf());
    EXPECT_TRUE(title->fillParent());

    auto* holder = root->getComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    // References must be bound before awake runs, since a component may already follow them there.
    EXPECT_TRUE(holder->targetSeenInAwake);
    EXPECT_EQ(holder->target.get(), title);
    // The path names a view, but the field wants a component, so binding goes on to the Probe
    // found on that view.
    EXPECT_EQ(holder->probe.get(), root->find("Panel/Ok")->getComponent<Probe>());
    // An ASSERT, because the next check indexes the second item.
    ASSERT_THAT(holder->items, SizeIs(2));
    EXPECT_EQ(holder->items[1].get(), root->find("Panel/Ok"));
    EXPECT_EQ(holder->count, 3);
    EXPECT_TRUE(holder->flag);
    EXPECT_EQ(holder->big, 12345678901);
    EXPECT_FLOAT_EQ(holder->ratio, 0.5f);
    // Six hex digits carry no alpha, so it becomes 255.
    EXPECT_EQ(holder->color, (Color{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(holder->offset, (Vec2{4, -2}));
    EXPECT_THAT(holder->numbers, ElementsAre(1, 2));
    EXPECT_THAT(holder->words, ElementsAre("a", "b"));
    // A template without mistakes must also build without a single error line; a false report
    // would slip past the checks above.
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TemplateTest, HandlersResolveToTheNearestViewOfferingTheName) {
    resources.write("GUI/Dialog.json", kDialog);
    View* root = instantiate("GUI/Dialog");
    auto holders = root->find("Panel/Ok")->getComponents<Holder>();
    ASSERT_THAT(holders, SizeIs(1));
    ASSERT_THAT(holders[0]->onClick, SizeIs(2));
    // Calling the bound handlers shows both who answers and with what. The object form passes its
    // "7", while the bare name passes an empty argument, which leaves the trailing space in
    // "ok:hello ".
    for (const auto& handler : holders[0]->onClick)
        handler();
    // Both names are offered by the Ok view's own holder and by the root's; the Ok
    // view is nearer.
    EXPECT_THAT(journal(), ElementsAre("ok:hello 7", "ok:hello "));
}

TEST_F(TemplateTest, AnUnresolvedBindingNamesTheTemplateTheViewAndTheField) {
    resources.write("GUI/Broken.json", R"({
      "name": "Broken",
      "children": [
        {"name": "Body", "components": [
          {"type": "Holder", "label": "b", "target": "Missing/View", "count": 2, "onClick": "OnNothing"}
        ]},
        {"name": "Sibling", "components": [{"type": "Probe"}]}
      ]})");
    View* root = instantiate("GUI/Broken");
    ASSERT_NE(root, nullptr);
    // One error line has to carry the template, the view's path from the root, the component with
    // its field, and the value that led nowhere. With any of these left out, an author could not
    // find the place in a large file.
    EXPECT_TRUE(errorMentions({"GUI/Broken", "Broken/Body", "Holder.target", "Missing/View"}));
    EXPECT_TRUE(errorMentions({"GUI/Broken", "Broken/Body", "Holder.onClick", "OnNothing"}));
    // The rest still builds and binds.
    auto* holder = root->find("Body")->getComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->target);
    // The count is written after the unresolved target in the same component, so the failed field
    // did not stop its neighbours.
    EXPECT_EQ(holder->count, 2);
    EXPECT_NE(root->find("Sibling")->getComponent<Probe>(), nullptr);
}

TEST_F(TemplateTest, BadFieldsAndTypesAreReportedAndLeftOut) {
    struct Case {
        const char* node;
        std::vector<std::string> mentions;
    };
    // Each node holds one mistake, and its fragments must all turn up in the same error line. An
    // integer field refuses both 2.5 and the string "3", so there is no rounding and no parsing.
    // The path "." does find a view, the node itself, but that view has no Probe; the report is
    // therefore about the component and not about the path.
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})", {"T", "component \"Nope\"", "unknown"}},
        {R"({"components": [{"type": "Holder", "colour": "red"}]})",
         {"Holder.colour", "no such field"}},
        {R"({"components": [{"type": "Holder", "count": 2.5}]})", {"Holder.count", "integer"}},
        {R"({"components": [{"type": "Holder", "count": "3"}]})", {"Holder.count", "integer"}},
        {R"({"components": [{"type": "Holder", "flag": 1}]})", {"Holder.flag", "true or false"}},
        {R"({"components": [{"type": "Holder", "color": "#12"}]})", {"Holder.color", "colour"}},
        {R"({"components": [{"type": "Holder", "offset": [1]}]})", {"Holder.offset", "[x, y]"}},
        {R"({"components": [{"type": "Holder", "target": 5}]})", {"Holder.target", "view path"}},
        {R"({"components": [{"type": "Holder", "probe": "."}]})",
         {"Holder.probe", "no such component"}},
        {R"({"components": [{"type": "NeedsName"}]})", {"NeedsName.name", "required"}},
        {R"({"components": [{"kind": "Holder"}]})", {"component", "type"}},
        {R"({"colour": "red"})", {"field \"colour\"", "not a view field"}},
        {R"({"size": "big"})", {"field \"size\"", "[w, h]"}},
        {R"({"children": [3]})", {"child", "view object"}},
    };
    for (const auto& c : cases) {
        // Lines left from the case before could otherwise satisfy this one.
        log.clear();
        auto node = nlohmann::json::parse(c.node);
        View* root = TemplateLoader(engine->resources()).instantiate(node, "T", scene());
        // Even a node with a mistake yields a root; the cases differ only in what is left out of
        // it.
        ASSERT_NE(root, nullptr) << c.node;
        std::vector<std::string> mentions = c.mentions;
        bool found = false;
        for (const auto& line : log.lines()) {
            // Starting from the level keeps a warning or a note with the same words from counting
            // as the report.
            bool all = line.level == Log::Level::Error;
            for (const auto& m : mentions)
                all = all && line.text.find(m) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.node;
        root->destroy();
    }
    // The unknown type was left out, the bad value left as it was.
    auto node = nlohmann::json::parse(
        R"({"components": [{"type": "Nope"}, {"type": "Holder", "count": 2.5}]})");
    View* root = TemplateLoader(engine->resources()).instantiate(node, "T", scene());
    EXPECT_THAT(root->components(), SizeIs(1));
    // 2.5 becomes neither 2 nor 3: the field keeps the 0 it started with.
    EXPECT_EQ(root->getComponent<Holder>()->count, 0);
}

// A wrong value is shown in the report only as a short excerpt, however big it is.
TEST_F(TemplateTest, ReportsShowLongValuesCut) {
    // The quotes are part of the text, which makes it a JSON string literal that can be pasted
    // into the nodes below.
    const std::string big = "\"" + std::string(5000, 'x') + "\"";
    // Each node puts the long string where it does not fit: as a child, a size, a component, an
    // integer, a view path, inside a list given as a path, and inside a list given as a template
    // name. These places build their reports separately as far as a test can tell, so each one is
    // tried.
    const std::string nodes[] = {
        R"({"children": [)" + big + "]}",
        R"({"size": )" + big + "}",
        R"({"components": [)" + big + "]}",
        R"({"components": [{"type": "Holder", "count": )" + big + "}]}",
        R"({"components": [{"type": "Holder", "target": )" + big + "}]}",
        R"({"components": [{"type": "Holder", "target": [)" + big + "]}]}",
        R"({"children": [{"template": [)" + big + "]}]}",
    };
    for (const std::string& text : nodes) {
        SCOPED_TRACE(text.substr(0, 40));
        log.clear();
        View* root = TemplateLoader(engine->resources())
                         .instantiate(nlohmann::json::parse(text), "T", scene());
        ASSERT_NE(root, nullptr);
        bool cut = false;
        for (const auto& line : log.lines()) {
            // 300 characters leave room for paths and field names but not for the 5000 of the
            // value.
            EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 120);
            // The dots right after the letters show that the excerpt is marked as cut. One such
            // line per node is enough.
            cut = cut || line.text.find("xxx...") != std::string::npos;
        }
        EXPECT_TRUE(cut);
        root->destroy();
    }
}

TEST_F(TemplateTest, ValueFormsThatBind) {
    // 3.0 is written as a fraction but is a whole number, so it binds to an integer where 2.5 is
    // refused. A colour may also be three numbers, again with alpha 255, and a vector an object
    // with x and y.
    auto node = nlohmann::json::parse(R"({"components": [{"type": "Holder", "count": 3.0,
        "color": [1, 2, 3], "offset": {"x": 5, "y": 6}, "target": "..", "items": [],
        "probe": null}]})");
    // The parent exists before the build starts, so a ".." that stays unbound comes from the order
    // of binding and attaching, not from the lack of a view above.
    View* parent = addView("Parent");
    View* root = TemplateLoader(engine->resources()).instantiate(node, "T", *parent);
    auto* holder = root->getComponent<Holder>();
    EXPECT_EQ(holder->count, 3);
    EXPECT_EQ(holder->color, (Color{1, 2, 3, 255}));
    EXPECT_EQ(holder->offset, (Vec2{5, 6}));
    // ".." reaches past the file's root only once it is attached: not while binding.
    EXPECT_FALSE(holder->target);
    EXPECT_TRUE(errorMentions({"Holder.target", "\"..\""}));
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndKeepTheirOwnBindings) {
    // The inner file binds "/Label" to its own child, and has to keep doing so when another file
    // uses it.
    resources.write("GUI/Button.json", R"({"name": "Button", "size": [80, 30],
      "components": [{"type": "Holder", "label": "inner", "target": "/Label"}],
      "children": [{"name": "Label"}]})");
    // The first use of the button adds a name, a position, a component and a child; the second
    // adds nothing, which shows what a use gets by default.
    resources.write("GUI/Menu.json", R"({
      "components": [{"type": "Holder", "label": "menu", "target": "/Play/Label",
                      "onClick": "OnHello"}],
      "children": [
        {"template": "GUI/Button", "name": "Play", "position": [0, 50],
         "components": [{"type": "Probe", "tag": "play"}],
         "children": [{"name": "Badge"}]},
        {"template": "GUI/Button"}
      ]})");
    View* root = instantiate("GUI/Menu");
    ASSERT_NE(root, nullptr);
    // The file gives its root no name, so the root takes the last part of the path "GUI/Menu".
    EXPECT_EQ(root->name(), "Menu");
    View* play = root->find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->localPosition(), (Vec2{0, 50}));
    // The use sets a position but no size, so the size still comes from the button's file.
    EXPECT_EQ(play->size(), (Vec2{80, 30}));
    // Components and children written at the use join those of the template instead of replacing
    // them: the Holder and the Label are still found below.
    EXPECT_NE(play->getComponent<Probe>(), nullptr);
    EXPECT_NE(play->find("Badge"), nullptr);
    // "/" is each file's own root.
    EXPECT_EQ(play->getComponent<Holder>()->target.get(), play->find("Label"));
    // A path may run on into a nested template's views, so "/Play/Label" from the menu's root ends
    // at the same view as "/Label" from the button's.
    EXPECT_EQ(root->getComponent<Holder>()->target.get(), play->find("Label"));
    EXPECT_NE(root->find("Button"), nullptr);
    EXPECT_THAT(validate("GUI/Menu"), IsEmpty());
}

TEST_F(TemplateTest, ATemplateIncludingItselfIsReportedNotFollowed) {
    resources.write("GUI/Loop.json",
                    R"({"children": [{"name": "Again", "template": "GUI/Loop"}]})");
    View* root = instantiate("GUI/Loop");
    ASSERT_NE(root, nullptr);
    // The outer root is built and just the child that would start the same file again is left out;
    // following it would never end.
    EXPECT_EQ(root->childCount(), 0u);
    EXPECT_TRUE(errorMentions({"GUI/Loop", "includes itself"}));
}

TEST_F(TemplateTest, MissingOrMalformedTemplatesBuildNothingAndNameThePath) {
    // The text stops inside the children list, so it cannot be parsed.
    resources.write("GUI/Malformed.json", R"({"name": "X", "children": [)");
    struct Case {
        const char* path;
        const char* why;
    };
    // The three paths fail for different reasons: no such file, a file that does not parse, and a
    // path that leads out of the resource folder.
    for (Case c : {Case{"GUI/Absent", "not found"}, Case{"GUI/Malformed", "malformed JSON"},
                   Case{"../outside", "refused"}}) {
        log.clear();
        EXPECT_EQ(instantiate(c.path), nullptr) << c.path;
        EXPECT_TRUE(errorMentions({c.path, c.why})) << c.path;
    }
    // No half-built view may stay behind under the scene root after a failed load.
    EXPECT_EQ(scene().childCount(), 0u);
    step(2);  // and the engine goes on
}

TEST_F(TemplateTest, ANestedTemplateThatIsMissingLeavesJustThatViewOut) {
    resources.write("GUI/Outer.json", R"({"children": [
        {"name": "Gone", "template": "GUI/Nowhere"}, {"name": "Here"}]})");
    View* root = instantiate("GUI/Outer");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->find("Gone"), nullptr);
    // Here comes after the view that could not be loaded, so finding it shows that the remaining
    // children are still built.
    EXPECT_NE(root->find("Here"), nullptr);
    // The report names the file that holds the use as well as the template it asked for, since the
    // first is where the path is written.
    EXPECT_TRUE(errorMentions({"GUI/Outer", "GUI/Nowhere", "cannot be loaded"}));
}

TEST_F(TemplateTest, ValidateListsEveryProblemWithoutBuildingAnything) {
    resources.write("GUI/Sound.json", kDialog);
    resources.write("GUI/Bad.json", R"({"name": "Bad", "components": [
        {"type": "Holder", "target": "Nope", "onClick": "Missing"}, {"type": "Unknown"}]})");
    // The same dialog builds without error lines in an earlier test, so a problem listed here
    // would be a disagreement between checking and building.
    EXPECT_THAT(validate("GUI/Sound"), IsEmpty());
    auto problems = validate("GUI/Bad");
    // The unresolved target, the unresolved handler and the unknown type make three: the check
    // goes on after the first problem.
    EXPECT_THAT(problems, SizeIs(3));
    EXPECT_EQ(scene().childCount(), 0u);
    EXPECT_THAT(journal(), IsEmpty());  // nothing was awake
    // A file that is not there is itself a problem; an empty list would read as a pass.
    EXPECT_THAT(validate("GUI/Absent"), SizeIs(1));
}

TEST_F(TemplateTest, ValidateAllChecksEveryViewFileAndSkipsData) {
    resources.write("GUI/Sound.json", kDialog);
    resources.write("GUI/Dialogs/Bad.json",
                    R"({"components": [{"type": "Holder", "target": "X"}]})");
    resources.write("Scenes/Home.json", R"({"views": [{"components": [{"type": "Nope"}]}]})");
    // This parses but describes no view, so it is passed over. Torn.json beside it does not parse
    // and is reported even though it was meant as data.
    resources.write("Configs/Data.json", R"({"reward": 5, "days": [1, 2]})");
    resources.write("Configs/Torn.json", R"({"reward": )");
    resources.write("GUI/Notes.txt", "not JSON, not looked at");
    auto problems = TemplateLoader(engine->resources()).validateAll();
    // An ASSERT, because the list is indexed below. The problems follow the order of the paths:
    // Configs, then GUI, then Scenes.
    ASSERT_THAT(problems, SizeIs(3));
    EXPECT_THAT(problems[0], ::testing::StartsWith("Configs/Torn"));
    EXPECT_THAT(problems[1], ::testing::HasSubstr("GUI/Dialogs/Bad"));
    EXPECT_THAT(problems[2], ::testing::HasSubstr("Scenes/Home"));
    // With a folder given, just the files below it are checked, subfolders included; that leaves
    // the one problem in GUI/Dialogs/Bad.
    EXPECT_THAT(TemplateLoader(engine->resources()).validateAll("GUI"), SizeIs(1));
}

namespace {

// A seat with a nested badge template, used as "Seat1" with the overrides under test
// and as an untouched "Seat2" beside it.
class TemplateOverrideTest : public TemplateTest {
  protected:
    void SetUp() override {
        TemplateTest::SetUp();
        // The badge is a template inside the seat template, so a path such as "Panel/Badge/Icon"
        // crosses from one file into another.
        resources.write("GUI/Badge.json", R"({"components": [{"type": "Holder", "count": 1}],
          "children": [{"name": "Icon", "components": [{"type": "Probe", "tag": "icon"}]}]})");
        // Its child has another name than the badge's, so a lookup tells which of the two
        // templates was used.
        resources.write("GUI/Star.json", R"({"children": [{"name": "Point"}]})");
        // Twice carries two Probes, so naming the component type alone does not single one out.
        // The seat's other views have at most one component of a type.
        resources.write("GUI/Seat.json", R"({"size": [200, 100],
          "components": [{"type": "Holder", "label": "seat", "target": "/Panel/Name"}],
          "children": [
            {"name": "Panel", "children": [
              {"name": "Name", "position": [0, 10], "components": [{"type": "Probe", "tag": "name"}]},
              {"name": "Badge", "template": "GUI/Badge"}]},
            {"name": "Twice", "components": [{"type": "Probe"}, {"type": "Probe"}]}]})");
    }

    // The overrides are raw JSON text pasted into the file, so a case can also pass a value of the
    // wrong kind. Returns Seat1, or null if the file does not build; Seat2 is reached through the
    // parent.
    View* useSeat(const std::string& overrides) {
        resources.write("GUI/Use.json", R"({"children": [
            {"template": "GUI/Seat", "name": "Seat1", "overrides": )" +
                                            overrides + R"(},
            {"template": "GUI/Seat", "name": "Seat2"}]})");
        // Every case rewrites the same path, so the copy read for the last case must be dropped,
        // or its overrides would be built again.
        engine->resources().clearCache();
        View* root = instantiate("GUI/Use");
        return root ? root->find("Seat1") : nullptr;
    }
};

}  // namespace

TEST_F(TemplateOverrideTest, ChangesReachAnyViewAndComponentInsideTheTemplate) {
    struct Case {
        const char* what;
        const char* overrides;
        // Tells from the built seat whether the change has arrived.
        std::function<bool(View& seat)> holds;
    };
    // Gives an empty tag when the view or its Probe is absent, so a wrong build shows up as a
    // failed comparison and not as a null dereference.
    auto tagOf = [](View& seat, const char* path) {
        View* view = seat.find(path);
        return view && view->getComponent<Probe>() ? view->getComponent<Probe>()->tag : "";
    };
    const Case cases[] = {
        {"root field", R"({".": {"size": [300, 50]}})",
         [](View& seat) {
             return seat.size() == Vec2{300, 50};
         }},
        {"nested view field", R"({"Panel/Name": {"position": [5, 6], "active": false}})",
         [](View& seat) {
             View* name = seat.find("Panel/Name");
             return name->localPosition() == Vec2{5, 6} && !name->activeSelf();
         }},
        {"component field", R"({"Panel/Name": {"components": {"Probe": {"tag": "renamed"}}}})",
         [&](View& seat) { return tagOf(seat, "Panel/Name") == "renamed"; }},
        {"behaviour field, its path read in the template",
         R"({".": {"components": {"Holder": {"label": "mine", "target": "/Panel"}}}})",
         [](View& seat) {
             // "/" in an override means the root of the seat template. Read from the root of
             // Use.json, "/Panel" would find nothing, as its children are the two seats.
             auto* holder = seat.getComponent<Holder>();
             return holder->label == "mine" && holder->target.get() == seat.find("Panel");
         }},
        {"view inside a nested template",
         R"({"Panel/Badge/Icon": {"components": {"Probe": {"tag": "deep"}}}})",
         [&](View& seat) { return tagOf(seat, "Panel/Badge/Icon") == "deep"; }},
        {"nested template's root component",
         R"({"Panel/Badge": {"components": {"Holder": {"count": 4}}}})",
         [](View& seat) { return seat.find("Panel/Badge")->getComponent<Holder>()->count == 4; }},
        {"added children come last", R"({"Panel": {"children": [{"name": "Extra"}]}})",
         [](View& seat) {
             // Name and Badge come from the template as children 0 and 1, so the added one must be
             // child 2.
             View* panel = seat.find("Panel");
             return panel->childCount() == 3 && panel->child(2)->name() == "Extra";
         }},
        {"another template for a view", R"({"Panel/Badge": {"template": "GUI/Star"}})",
         [](View& seat) {
             // Both halves matter: the star's child is there and the badge's is gone, so the
             // template was replaced and not merged.
             return seat.find("Panel/Badge/Point") && !seat.find("Panel/Badge/Icon");
         }},
    };
    for (const Case& c : cases) {
        log.clear();
        View* seat = useSeat(c.overrides);
        ASSERT_NE(seat, nullptr) << c.what;
        EXPECT_TRUE(c.holds(*seat)) << c.what;
        EXPECT_EQ(errorCount(), 0) << c.what;
        // The other use of the same template keeps the template as written.
        View* other = seat->parent()->find("Seat2");
        EXPECT_EQ(other->size(), (Vec2{200, 100})) << c.what;
        EXPECT_EQ(other->find("Panel/Name")->localPosition(), (Vec2{0, 10})) << c.what;
        EXPECT_EQ(tagOf(*other, "Panel/Name"), "name") << c.what;
        EXPECT_EQ(tagOf(*other, "Panel/Badge/Icon"), "icon") << c.what;
        EXPECT_EQ(other->getComponent<Holder>()->label, "seat") << c.what;
        // The parent is the root of Use.json, so both seats go before the next case builds its
        // own.
        seat->parent()->destroy();
        step(1);
    }
}

TEST_F(TemplateOverrideTest, OverridesThatNameNothingAreReportedWithTheirPath) {
    struct Case {
        const char* overrides;
        std::initializer_list<std::string> mentions;
    };
    // A report names the file with the use, the use, the override's path and the template it
    // failed in. When the path crosses into a nested template, that is the nested one:
    // "Panel/Badge/Nope" is looked up as "Nope" in GUI/Badge.
    const Case cases[] = {
        {R"({"Panel/Nme": {"active": false}})",
         {"GUI/Use", "\"Seat1\"", "\"Panel/Nme\"", "GUI/Seat", "no view \"Nme\" in \"Panel\""}},
        {R"({"Panel/Badge/Nope": {"active": false}})", {"\"Nope\"", "GUI/Badge", "no view"}},
        {R"({"Panel/Name": {"components": {"Holder": {"label": "x"}}}})",
         {"\"Panel/Name\"", "components.Holder", "no such component"}},
        {R"({"Twice": {"components": {"Probe": {"tag": "x"}}}})", {"\"Twice\"", "more than one"}},
        {R"({"Panel": {"name": "Renamed"}})", {"\"Panel\"", "name", "cannot be overridden"}},
        {R"(["Panel"])", {"overrides", "expected"}},
    };
    for (const Case& c : cases) {
        log.clear();
        View* seat = useSeat(c.overrides);
        // A wrong override does not stop the build: the seat still appears as the template
        // describes it.
        ASSERT_NE(seat, nullptr) << c.overrides;
        EXPECT_TRUE(errorMentions(c.mentions)) << c.overrides;
        EXPECT_EQ(seat->find("Panel/Name")->localPosition(), (Vec2{0, 10})) << c.overrides;
        // Exactly one problem per case: a mistake is neither passed over nor listed twice.
        EXPECT_THAT(validate("GUI/Use"), SizeIs(1)) << c.overrides;
        seat->parent()->destroy();
        step(1);
    }
    log.clear();
    // Even an empty set of overrides is reported, because this view uses no template that they
    // could apply to.
    resources.write("GUI/Plain.json", R"({"children": [{"name": "A", "overrides": {}}]})");
    ASSERT_NE(instantiate("GUI/Plain"), nullptr);
    EXPECT_TRUE(errorMentions({"GUI/Plain", "overrides", "only a template use"}));
}
