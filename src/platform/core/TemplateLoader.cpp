/*
 * Wraps each load in a short-lived TemplateBuild: build the views, bind them, then move the roots
 * from the holder to the real parent. Binding has to precede the move, and the move has to happen
 * before the build goes out of scope and takes its holder along. The validate functions stop
 * before the move and return the collected problems instead.
 */
#include "platform/core/TemplateLoader.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateBuild.h"
#include "platform/core/View.h"

namespace {

// Resource paths (relative, "/"-separated, without ".json") of the JSON files below a
// folder, sorted.
std::vector<std::string> jsonFilesUnder(const std::filesystem::path& root,
                                        const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    // With the error_code overload a missing folder gives an empty list instead of an exception.
    fs::recursive_directory_iterator it(root / folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        // Relative to the resource root, not to the folder searched: GUI/Panel.json found under
        // "GUI" becomes "GUI/Panel", the form Resources expects.
        fs::path relative = it->path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Moves a built root into the live tree, where its lifecycle starts. A root that
// destroyed itself on the way (in its own awake) is reported as not built.
View* attach(View* root, View& parent) {
    if (!root)
        return nullptr;
    Ref<View> watched(root);
    root->setParent(&parent);
    return watched.get();
}

}  // namespace

TemplateLoader::TemplateLoader(Resources& resources) : resources_(resources) {}

View* TemplateLoader::instantiate(const std::string& path, View& parent) {
    TemplateBuild build(resources_, true);
    View* root = build.buildTemplate(path);
    build.bindAll();
    return attach(root, parent);
}

View* TemplateLoader::instantiate(const nlohmann::json& node, const std::string& source,
                                  View& parent) {
    TemplateBuild build(resources_, true);
    View* root = build.buildTemplate(node, source);
    build.bindAll();
    return attach(root, parent);
}

bool TemplateLoader::buildScene(const std::string& path, View& parent) {
    TemplateBuild build(resources_, true);
    if (!build.buildScene(path))
        return false;
    build.bindAll();
    View& holder = build.holder();
    // Moving a root takes it out of the holder, so the next one becomes child 0: A, B, C arrive in
    // that order. Counting an index up would skip B.
    while (holder.childCount() > 0)
        holder.child(0)->setParent(&parent);
    return true;
}

std::vector<std::string> TemplateLoader::validate(const std::string& path) {
    TemplateBuild build(resources_, false);
    auto file = resources_.json(path);
    // The presence of "views" is enough here, so {"views": 5} is reported as a malformed scene. A
    // file that did not load takes the other branch, where buildTemplate() reports it.
    if (file && file->is_object() && file->contains("views")) {
        build.buildScene(path);
    } else {
        build.buildTemplate(path);
    }
    build.bindAll();
    return build.problems();
}

std::vector<std::string> TemplateLoader::validateAll(const std::string& folder) {
    std::vector<std::string> problems;
    for (const auto& path : jsonFilesUnder(resources_.root(), folder)) {
        auto file = resources_.json(path);
        if (!file) {
            problems.push_back(path + ": cannot be read as JSON");
            continue;
        }
        if (!isViewFile(*file))
            continue;
        auto found = validate(path);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

bool TemplateLoader::isViewFile(const nlohmann::json& file) {
    if (!file.is_object())
        return false;
    // Once "views" is present it alone decides, whatever other keys there are.
    if (auto views = file.find("views"); views != file.end())
        return views->is_array();
    // A node with nothing but view fields, such as {"size": [10, 10]}, counts as data, so
    // validateAll() skips it.
    return file.contains("components") || file.contains("children") || file.contains("template");
}
