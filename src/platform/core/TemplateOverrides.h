#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

// A template use may change views deep inside the template, not just its root:
//
//   {"template": "GUI/Poker/Seat", "name": "Seat2",
//    "overrides": {
//      "Panel/Name": {"position": [0, 40], "components": {"Text": {"fontSize": 20}}},
//      "Bet":        {"active": false, "children": [{"name": "Badge"}]},
//      ".":          {"components": {"PokerPlayer": {"seatIndex": 2}}}
//    }}
//
// Each key is a path of view names from the template's root ("." is the root itself);
// each value changes that view: view fields ("position", "active", ... and "template",
// to build it from another template) replace the template's, "components" changes fields
// of the view's components by type (a type the view carries exactly once), and
// "children" adds views after the template's own. A path may lead on into a template
// that the template uses; a use without a "name" of its own is found by its file name.
// Renaming a view is refused: code and scripts find views by their paths. Changed values are read
// as if the template held them: a "/" view path still starts at the template's root.
//
// Overrides work on the template's JSON before it is built, so the view tree comes out
// exactly as if the template had been written with the changes.
class TemplateOverrides {
  public:
    // what names the override (its path, and the field where that matters), why the fault.
    using Problem = std::function<void(const std::string& what, const std::string& why)>;

    // Applies overrides ({path: change}) to root, a copy of a template file's node.
    static void apply(nlohmann::json& root, const nlohmann::json& overrides,
                      const Problem& onProblem);

    // The name a node's view gets when it gives none: a template use takes its file name.
    static std::string defaultName(const nlohmann::json& node);
    // The last part of a resource path: "GUI/Poker/Seat" -> "Seat".
    static std::string fileName(const std::string& path);
};
