/*
 * Edits a template's JSON in place, following changes keyed by view path. For each key an Applier
 * walks down the children by name and merges the change into the node it reaches. Where the trail
 * leads into a node that uses another template, the change is stored in that node's own overrides,
 * to be applied when that template is built in turn. A failure goes to the callback and the other
 * keys are still applied.
 */
#include "platform/core/TemplateOverrides.h"

#include <vector>

using nlohmann::json;

namespace {

bool isComment(std::string_view key) {
    return key.starts_with("//");
}

// Splits at slashes, dropping empty parts and ".": "Panel//Title" and "/Panel/Title" both give
// Panel, Title, while "" and "." give an empty list, which means the root.
std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        std::string name = path.substr(start, slash - start);
        if (!name.empty() && name != ".")
            names.push_back(std::move(name));
        start = slash + 1;
    }
    return names;
}

// Joins the names from "from" up to, but not including, "to". Of Panel, Seat, Bet, the range 1 to
// 3 gives "Seat/Bet"; an empty range gives ".".
std::string joined(const std::vector<std::string>& names, size_t from, size_t to) {
    std::string path;
    for (size_t i = from; i < to; ++i)
        path += (path.empty() ? "" : "/") + names[i];
    return path.empty() ? "." : path;
}

// Folds a change into one already waiting for the same view: later fields win, component
// fields merge by type, added children queue up.
void mergeChange(json& into, const json& change) {
    for (const auto& [key, value] : change.items()) {
        if (key == "components" && value.is_object() && into.contains(key) &&
            into[key].is_object()) {
            // A waiting {"Text": {"fontSize": 20}} and a new {"Text": {"text": "Hi"}} keep both
            // fields. A type not yet waiting starts as null, which update turns into an object.
            for (const auto& [type, fields] : value.items())
                into[key][type].update(fields);
        } else if (key == "children" && value.is_array() && into.contains(key) &&
                   into[key].is_array()) {
            into[key].insert(into[key].end(), value.begin(), value.end());
        } else {
            into[key] = value;
        }
    }
}

// Hands a change on to the template that node uses, as an override of its own.
void passOn(json& node, const std::string& path, const json& change) {
    // Creates the entry when there is none. One that the template file wrote itself is merged
    // into, so the change from the outer use wins.
    json& waiting = node["overrides"][path];
    if (waiting.is_object())
        mergeChange(waiting, change);
    else
        waiting = change;
}

// Carries out the change of a single key. It keeps references to the key and the callback, so it
// must not outlive them.
class Applier {
  public:
    Applier(const std::string& key, const TemplateOverrides::Problem& onProblem)
        : key_(key), onProblem_(onProblem) {}

    void apply(json& root, const json& change) {
        if (!change.is_object()) {
            fail("", "expected an object of changes");
            return;
        }
        auto names = namesOf(key_);
        json* node = &root;
        // Nothing is changed during the walk, so a path that fails partway leaves the JSON as it
        // was.
        for (size_t depth = 0; depth < names.size(); ++depth) {
            if (names[depth] == "..") {
                fail("", "\"..\" cannot leave the template");
                return;
            }
            json* child = childNamed(*node, names[depth]);
            // Children written in this node are tried first; only an unmatched name is taken to
            // lie in the used template. For "Seat2/Panel/Name" with Seat2 using a template,
            // "Panel/Name" is stored in Seat2's overrides.
            if (!child && node->contains("template")) {
                passOn(*node, joined(names, depth, names.size()), change);
                return;
            }
            if (!child) {
                fail("", "no view \"" + names[depth] + "\" in \"" + joined(names, 0, depth) + "\"");
                return;
            }
            node = child;
        }
        changeView(*node, change);
    }

  private:
    static json* childNamed(json& node, const std::string& name) {
        auto children = node.find("children");
        if (children == node.end() || !children->is_array())
            return nullptr;
        for (auto& child : *children) {
            // Matches the name the view will get when built, so a use without a name is found too.
            // Among equal names the first one wins.
            if (child.is_object() && TemplateOverrides::defaultName(child) == name)
                return &child;
        }
        return nullptr;
    }

    // Plain fields are copied without checking their values: a wrong kind or unknown field is
    // reported later, when the view is built. A name is refused because other paths depend on it.
    void changeView(json& node, const json& change) {
        for (const auto& [field, value] : change.items()) {
            if (isComment(field))
                continue;
            if (field == "components")
                changeComponents(node, value);
            else if (field == "children")
                addChildren(node, value);
            else if (field == "overrides" || field == "name")
                fail(field, "cannot be overridden");
            else
                node[field] = value;
        }
    }

    void changeComponents(json& node, const json& byType) {
        if (!byType.is_object()) {
            fail("components", "expected {type: {field: value}}");
            return;
        }
        for (const auto& [type, fields] : byType.items()) {
            if (isComment(type))
                continue;
            // A "type" among the fields would turn the component into another one when merged.
            if (!fields.is_object() || fields.contains("type")) {
                fail("components." + type, "expected the fields to change, without \"type\"");
                continue;
            }
            // One match is updated in place. With none, a node that uses a template passes the
            // change to that template's root under "."; otherwise it is a problem. Two or more are
            // refused, as the type alone cannot tell them apart.
            std::vector<json*> carried = componentsOfType(node, type);
            if (carried.size() == 1)
                carried.front()->update(fields);
            else if (carried.empty() && node.contains("template"))
                passOn(node, ".", json{{"components", {{type, fields}}}});
            else if (carried.empty())
                fail("components." + type, "the view has no such component");
            else
                fail("components." + type, "the view has more than one of these");
        }
    }

    // The pointers go into the node's component list, so they hold only until that list grows or
    // is replaced.
    static std::vector<json*> componentsOfType(json& node, const std::string& type) {
        std::vector<json*> found;
        auto list = node.find("components");
        if (list == node.end() || !list->is_array())
            return found;
        for (auto& entry : *list) {
            if (entry.is_object() && entry.value("type", "") == type)
                found.push_back(&entry);
        }
        return found;
    }

    void addChildren(json& node, const json& added) {
        if (!added.is_array()) {
            fail("children", "expected a list of views");
            return;
        }
        json& children = node["children"];
        // A missing "children" has just been created as null by the lookup, and must become an
        // array before the insert.
        if (!children.is_array())
            children = json::array();
        children.insert(children.end(), added.begin(), added.end());
    }

    void fail(const std::string& field, const std::string& why) {
        std::string what = "override \"" + key_ + "\"";
        if (!field.empty())
            what += " field \"" + field + "\"";
        onProblem_(what, why);
    }

    const std::string& key_;
    const TemplateOverrides::Problem& onProblem_;
};

}  // namespace

void TemplateOverrides::apply(json& root, const json& overrides, const Problem& onProblem) {
    if (!overrides.is_object()) {
        onProblem("overrides", "expected {\"view/path\": {changes}, ...}");
        return;
    }
    // Keys come in sorted order and each works on the result of those before it. A "Badge" view
    // added under "." can thus be changed by the key "Badge", since "." sorts before letters.
    for (const auto& [key, change] : overrides.items()) {
        if (!isComment(key))
            Applier(key, onProblem).apply(root, change);
    }
}

// Path lookup relies on this name. {"template": "GUI/Poker/Seat"} gives "Seat"; a name that is not
// a string is ignored.
std::string TemplateOverrides::defaultName(const json& node) {
    if (auto name = node.find("name"); name != node.end() && name->is_string())
        return name->get<std::string>();
    if (auto reference = node.find("template"); reference != node.end() && reference->is_string())
        return fileName(reference->get<std::string>());
    return "View";
}

// A path without a slash is returned whole.
std::string TemplateOverrides::fileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
