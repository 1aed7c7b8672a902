/*
 * Turns template and scene JSON into views and components under a private holder, in two phases.
 * The build functions open a scope and send each node through buildNode, which makes the view,
 * sets its fields, attaches its components and recurses into its children. Components are only
 * recorded in made_ at that stage, so bindAll has to run afterwards: it binds each of them,
 * gathers the handlers they offer and then fills the fields that ask for handlers by name. The
 * records point into JSON that files_ keeps alive, and refer to scopes by index. Faults go through
 * report, and the build goes on with what is left.
 */
#include "platform/core/TemplateBuild.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateOverrides.h"
#include "platform/core/View.h"
#include "platform/services/JsonText.h"
#include "platform/services/Log.h"

using nlohmann::json;

namespace {

// Deeper than any sane layout; it stops runaway files before the stack does.
constexpr int kMaxDepth = 100;

bool isComment(std::string_view key) {
    return key.starts_with("//");
}

// Takes exactly two numbers: [3, 4] becomes {3, 4}, while [3], [3, 4, 5] and ["3", 4] give
// nullopt, which the callers turn into a reported problem.
std::optional<Vec2> vec2Of(const json& value) {
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
        return Vec2{value[0].get<float>(), value[1].get<float>()};
    return std::nullopt;
}

// One row of the view field table. apply returns false, leaving the view untouched, when the value
// has the wrong kind; expected then completes the error text.
struct ViewField {
    const char* name;
    const char* expected;
    std::function<bool(View&, const json&)> apply;
};

const std::vector<ViewField>& viewFields() {
    static const std::vector<ViewField> fields = {
        {"name", "a string",
         [](View& v, const json& j) {
             // The && runs the setter only after the type check, and the comma makes the result
             // true whatever the setter returns. The other rows work the same way.
             return j.is_string() && (v.setName(j.get<std::string>()), true);
         }},
        {"active", "true or false",
         [](View& v, const json& j) {
             return j.is_boolean() && (v.setActive(j.get<bool>()), true);
         }},
        {"position", "[x, y]",
         [](View& v, const json& j) {
             auto p = vec2Of(j);
             return p && (v.setLocalPosition(*p), true);
         }},
        {"size", "[w, h]",
         [](View& v, const json& j) {
             auto s = vec2Of(j);
             return s && (v.setSize(*s), true);
         }},
        {"scale", "[sx, sy] or a number",
         [](View& v, const json& j) {
             // A single number serves both axes, so 2 gives {2, 2}; anything else must pass as a
             // pair.
             auto s = j.is_number() ? std::optional<Vec2>(Vec2{j.get<float>(), j.get<float>()})
                                    : vec2Of(j);
             return s && (v.setLocalScale(*s), true);
         }},
        {"rotation", "a number",
         [](View& v, const json& j) {
             return j.is_number() && (v.setRotation(j.get<float>()), true);
         }},
        {"fill", "true or false",
         [](View& v, const json& j) {
             return j.is_boolean() && (v.setFillParent(j.get<bool>()), true);
         }},
        {"alpha", "a number",
         [](View& v, const json& j) {
             return j.is_number() && (v.setAlpha(j.get<float>()), true);
         }},
    };
    return fields;
}

// These keys are read by other steps of buildNode, so applyViewFields has to skip them or it would
// report them as unknown fields.
bool isStructureKey(std::string_view key) {
    return key == "components" || key == "children" || key == "template" || key == "overrides";
}

}  // namespace

TemplateBuild::TemplateBuild(Resources& resources, bool logProblems)
    : resources_(resources), logProblems_(logProblems), holder_(std::make_unique<View>("")) {}

TemplateBuild::~TemplateBuild() = default;

// Reads scopes_[scope], so a scope must be pushed before anything can be reported against it. The
// holder is not part of any file, so it is left out of the text. A result looks like: Scenes/Home:
// view "Canvas/Title": field "colour": not a view field.
void TemplateBuild::report(size_t scope, const View* view, const std::string& what,
                           const std::string& why) {
    std::string text = scopes_[scope].source + ": ";
    if (view && view != holder_.get())
        text += "view \"" + pathOf(*view) + "\": ";
    text += what + ": " + why;
    if (logProblems_)
        Log::error(text);
    problems_.push_back(std::move(text));
}

// Climbs to the holder, which is excluded, and puts each parent's name in front: Title in Panel in
// Home gives "Home/Panel/Title".
std::string TemplateBuild::pathOf(const View& view) const {
    std::string path = view.name();
    for (const View* v = view.parent(); v && v != holder_.get(); v = v->parent())
        path = v->name() + "/" + path;
    return path;
}

View* TemplateBuild::buildTemplate(const std::string& path) {
    // This scope only names the source if the file cannot be built. buildFile pushes another for
    // the file's content, so the root of this one stays null and no component is bound against it.
    scopes_.push_back({path, nullptr});
    return buildFile(path, nullptr, *holder_, scopes_.size() - 1, 0);
}

// Unlike a loaded file, the node is not added to files_, yet made_ will point into it: the caller
// must keep it alive and unchanged until bindAll is done.
View* TemplateBuild::buildTemplate(const json& node, const std::string& source) {
    scopes_.push_back({source, nullptr});
    View* root = buildNode(node, scopes_.size() - 1, *holder_, 0, true);
    if (root && !node.contains("name"))
        root->setName(TemplateOverrides::fileName(source));
    return root;
}

View* TemplateBuild::buildFile(const std::string& path, const json* use, View& parent,
                               size_t fromScope, int depth) {
    // inProgress_ holds the chain of files now being built, not all files seen. A using B using A
    // is refused, while two uses of B side by side are fine, because B is popped after the first.
    if (std::find(inProgress_.begin(), inProgress_.end(), path) != inProgress_.end()) {
        report(fromScope, &parent, "template \"" + path + "\"", "includes itself");
        return nullptr;
    }
    auto file = resources_.json(path);
    if (!file) {
        report(fromScope, &parent, "template \"" + path + "\"", "cannot be loaded");
        return nullptr;
    }
    if (use && use->contains("overrides"))
        file = withOverrides(*file, path, *use, parent, fromScope);
    // made_ keeps pointers to component entries inside this JSON, and an overridden copy has no
    // other owner, so it must be held here until binding.
    files_.push_back(file);
    // Every file is a scope of its own: its "/" paths start at its own root.
    scopes_.push_back({path, nullptr});
    // Kept as an index because nested templates push more scopes, which can move the vector's
    // elements.
    size_t scope = scopes_.size() - 1;
    inProgress_.push_back(path);
    View* root = buildNode(*file, scope, parent, depth, true);
    // Runs after the root is built, so the outermost file decides: if A has no name and its root
    // uses B, the root ends up called "A".
    if (root && !file->contains("name"))
        root->setName(TemplateOverrides::fileName(path));
    inProgress_.pop_back();
    return root;
}

bool TemplateBuild::buildScene(const std::string& path) {
    // The holder acts as the scene's root, so a "/" path begins with the name of one of the
    // scene's root views. It is also why the nodes below are built with fileRoot false.
    scopes_.push_back({path, holder_.get()});
    size_t scope = scopes_.size() - 1;
    auto file = resources_.json(path);
    if (!file) {
        report(scope, nullptr, "scene", "cannot be loaded");
        return false;
    }
    files_.push_back(file);
    // A file that is not an object yields end(), so the one check below covers both a wrong top
    // level and a missing list.
    auto views = file->is_object() ? file->find("views") : file->end();
    if (views == file->end() || !views->is_array()) {
        report(scope, nullptr, "scene", "expected {\"views\": [view, ...]}");
        return false;
    }
    for (const auto& [key, value] : file->items()) {
        if (key != "views" && !isComment(key))
            report(scope, nullptr, "field \"" + key + "\"", "not a scene field");
    }
    // A root that fails gives null and is passed over; its siblings are still built and the scene
    // still counts as built.
    for (const auto& node : *views)
        buildNode(node, scope, *holder_, 0, false);
    return true;
}

// For a template use, makeView returns a root that is already complete, with its own fields,
// components and children. Applying this node afterwards makes its fields win and its additions
// come last: a template size of [100, 50] under a node size of [200, 50] ends as [200, 50].
View* TemplateBuild::buildNode(const json& node, size_t scope, View& parent, int depth,
                               bool fileRoot) {
    if (!node.is_object()) {
        report(scope, &parent, "child", "expected a view object, got " + JsonText::excerpt(node));
        return nullptr;
    }
    // Both a child and a template reference add one to depth, so long reference chains are bounded
    // too. Depth 100 is still built, 101 is refused.
    if (depth > kMaxDepth) {
        report(scope, &parent, "child", "views nested too deeply");
        return nullptr;
    }
    View* view = makeView(node, scope, parent, depth);
    if (!view)
        return nullptr;
    // If a file's root is itself a template use, the scopes of both files end up with the same
    // view as root.
    if (fileRoot)
        scopes_[scope].root = view;
    applyViewFields(*view, node, scope);
    addComponents(*view, node, scope);
    addChildren(*view, node, scope, depth);
    return view;
}

// Edits a copy, since the loaded JSON is const and may be shared with other uses. Problems are
// charged to fromScope, the file in which the overrides are written.
std::shared_ptr<const json> TemplateBuild::withOverrides(const json& file, const std::string& path,
                                                         const json& use, View& parent,
                                                         size_t fromScope) {
    auto changed = std::make_shared<json>(file);
    // Dumping a JSON string adds the quotes and escapes, giving for example "Seat2" (template
    // "GUI/Poker/Seat").
    std::string used = json(TemplateOverrides::defaultName(use)).dump();
    used += " (template " + json(path).dump() + ")";
    TemplateOverrides::apply(*changed, use["overrides"],
                             [&](const std::string& what, const std::string& why) {
                                 report(fromScope, &parent, what + " of " + used, why);
                             });
    return changed;
}

// Without a reference the node gets an empty view, even when stray overrides were reported. A bad
// or unloadable reference gives null, and buildNode then drops the node with all its children.
View* TemplateBuild::makeView(const json& node, size_t scope, View& parent, int depth) {
    auto reference = node.find("template");
    auto overrides = node.find("overrides");
    if (reference == node.end()) {
        if (overrides != node.end())
            report(scope, &parent, "overrides", "only a template use can override");
        return parent.createChild("View");
    }
    if (!reference->is_string()) {
        report(scope, &parent, "template",
               "expected a template path, got " + JsonText::excerpt(*reference));
        return nullptr;
    }
    return buildFile(reference->get<std::string>(), &node, parent, scope, depth + 1);
}

void TemplateBuild::applyViewFields(View& view, const json& node, size_t scope) {
    // nlohmann::json keeps keys sorted, so fields are applied in alphabetical order, not in the
    // order they are written: "fill" comes before "size".
    for (const auto& [key, value] : node.items()) {
        if (isStructureKey(key) || isComment(key))
            continue;
        const auto& fields = viewFields();
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&name = key](const ViewField& f) { return name == f.name; });
        if (field == fields.end()) {
            report(scope, &view, "field \"" + key + "\"", "not a view field");
        } else if (!field->apply(view, value)) {
            report(
                scope, &view, "field \"" + key + "\"",
                std::string("expected ") + field->expected + ", got " + JsonText::excerpt(value));
        }
    }
}

// Attaches components in list order and records them for bindAll. A bad entry is reported and
// skipped without affecting the others.
void TemplateBuild::addComponents(View& view, const json& node, size_t scope) {
    auto list = node.find("components");
    if (list == node.end())
        return;
    if (!list->is_array()) {
        report(scope, &view, "components", "expected a list of components");
        return;
    }
    for (const auto& entry : *list) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
            report(scope, &view, "component",
                   "expected {\"type\": name, ...}, got " + JsonText::excerpt(entry));
            continue;
        }
        const auto& typeName = type->get_ref<const std::string&>();
        auto component = ComponentRegistry::instance().create(typeName);
        if (!component) {
            report(scope, &view, "component \"" + typeName + "\"", "unknown component type");
            continue;
        }
        Component* added = view.addComponent(std::move(component));
        // The scope stored is that of the file holding this entry. A component added by a template
        // use therefore resolves "/" paths in the using file, even though it sits on the
        // template's root.
        made_.push_back({added, &entry, &view, scope, typeName});
    }
}

void TemplateBuild::addChildren(View& view, const json& node, size_t scope, int depth) {
    auto list = node.find("children");
    if (list == node.end())
        return;
    if (!list->is_array()) {
        report(scope, &view, "children", "expected a list of views");
        return;
    }
    // New views follow any the view already has from its template.
    for (const auto& child : *list)
        buildNode(child, scope, view, depth + 1, false);
}

// Resolving waits until the whole batch is bound, because a handler may be offered by a component
// made later than the one asking for it. bound_ and firstWaiting limit a repeated call to what was
// added since the last one.
void TemplateBuild::bindAll() {
    size_t firstWaiting = waiting_.size();
    for (; bound_ < made_.size(); ++bound_)
        bind(bound_);
    for (size_t i = firstWaiting; i < waiting_.size(); ++i)
        resolve(waiting_[i]);
}

void TemplateBuild::bind(size_t index) {
    const Made& made = made_[index];
    auto onProblem = [this, &made](std::string_view field, const std::string& why) {
        report(made.scope, made.view, "field " + made.type + "." + std::string(field), why);
    };
    JsonBinder binder(*made.fields, *made.view, *scopes_[made.scope].root, onProblem,
                      holder_.get());
    // An exception from one component becomes a problem, and whatever the binder had gathered by
    // then is still used below.
    try {
        made.component->bind(binder);
    } catch (const std::exception& error) {
        report(made.scope, made.view, "component \"" + made.type + "\"",
               std::string("binding failed: ") + error.what());
    }
    // Has to follow bind, since only then is it known which fields the component declares.
    for (const auto& unknown : binder.undeclaredFields())
        onProblem(unknown, "no such field");
    // Components on the same view share one list, in binding order, which decides between equal
    // names in findHandler.
    auto& offered = offered_[made.view];
    for (auto& handler : binder.offered())
        offered.push_back(std::move(handler));
    for (auto& pending : binder.pending())
        waiting_.push_back({std::move(pending), index});
}

// Searches from the view upwards, across template borders, and stops below the holder. If Dialog
// and Dialog/Panel both offer "OnClose", a button inside Panel gets Panel's. The result points
// into offered_, so no binding may happen while it is in use.
const Handler* TemplateBuild::findHandler(const View& from, const std::string& name) const {
    for (const View* v = &from; v && v != holder_.get(); v = v->parent()) {
        auto offered = offered_.find(v);
        if (offered == offered_.end())
            continue;
        for (const auto& candidate : offered->second) {
            if (candidate.name == name)
                return &candidate.handler;
        }
    }
    return nullptr;
}

void TemplateBuild::resolve(const Waiting& waiting) {
    const Made& made = made_[waiting.made];
    // Cleared first, so the target holds just the names found, in their listed order. A missing
    // name is reported and does not hold back the rest.
    waiting.handlers.target->clear();
    for (const auto& named : waiting.handlers.names) {
        if (const Handler* handler = findHandler(*made.view, named.name)) {
            waiting.handlers.target->push_back({*handler, named.arg});
        } else {
            report(made.scope, made.view, "field " + made.type + "." + waiting.handlers.field,
                   "no handler named \"" + named.name + "\" on this view or its parents");
        }
    }
}
