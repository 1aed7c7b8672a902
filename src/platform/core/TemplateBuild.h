#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/JsonBinder.h"

class Component;
class Resources;
class View;

// One run of the TemplateLoader: builds nodes under a private holder view that is
// never live, binds every component made, resolves handlers and collects problems.
// The caller then moves the built roots where they belong; whatever is left dies with
// the build.
class TemplateBuild {
  public:
    TemplateBuild(Resources& resources, bool logProblems);
    ~TemplateBuild();

    View& holder() { return *holder_; }
    // A template file's root, built under the holder; null when nothing was built.
    View* buildTemplate(const std::string& path);
    View* buildTemplate(const nlohmann::json& node, const std::string& source);
    // A scene file's roots, built under the holder; false when it is not a scene.
    bool buildScene(const std::string& path);
    // Binds all components made so far, then resolves their handlers.
    void bindAll();

    const std::vector<std::string>& problems() const { return problems_; }

  private:
    struct Scope {
        std::string source;
        View* root = nullptr;
    };
    struct Made {
        Component* component;
        const nlohmann::json* fields;
        View* view;
        size_t scope;
        std::string type;
    };
    struct Waiting {
        JsonBinder::PendingHandlers handlers;
        size_t made;
    };

    // use: the node that uses the template there, with its overrides (none for a file
    // built on its own).
    View* buildFile(const std::string& path, const nlohmann::json* use, View& parent,
                    size_t fromScope, int depth);
    std::shared_ptr<const nlohmann::json> withOverrides(const nlohmann::json& file,
                                                        const std::string& path,
                                                        const nlohmann::json& use, View& parent,
                                                        size_t fromScope);
    View* buildNode(const nlohmann::json& node, size_t scope, View& parent, int depth,
                    bool fileRoot);
    View* makeView(const nlohmann::json& node, size_t scope, View& parent, int depth);
    void applyViewFields(View& view, const nlohmann::json& node, size_t scope);
    void addComponents(View& view, const nlohmann::json& node, size_t scope);
    void addChildren(View& view, const nlohmann::json& node, size_t scope, int depth);
    void bind(size_t made);
    void resolve(const Waiting& waiting);
    const Handler* findHandler(const View& from, const std::string& name) const;

    void report(size_t scope, const View* view, const std::string& what, const std::string& why);
    std::string pathOf(const View& view) const;

    Resources& resources_;
    bool logProblems_;
    std::unique_ptr<View> holder_;
    std::vector<Scope> scopes_;
    std::vector<std::string> inProgress_;
    std::vector<std::shared_ptr<const nlohmann::json>> files_;
    std::vector<Made> made_;
    size_t bound_ = 0;
    std::vector<Waiting> waiting_;
    std::map<const View*, std::vector<JsonBinder::OfferedHandler>> offered_;
    std::vector<std::string> problems_;
};
