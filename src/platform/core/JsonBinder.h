#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Binder.h"

// Binds one component's fields from its JSON object in a scene or template file (the
// object that also carries "type"). See TemplateLoader.h for the file format.
//
// View paths are resolved against the view tree as built so far: "" or "." is the
// carrying view, "a/b" goes down by names, ".." goes up one level, and a leading "/"
// starts at the file's root. Handlers are only collected here; the loader resolves
// them once every component of the file has offered its own.
class JsonBinder : public Binder {
  public:
    // Called with the field name and what went wrong.
    using Report = std::function<void(std::string_view field, const std::string& why)>;

    struct HandlerName {
        std::string name;
        std::string arg;
    };
    // A handlers() field waiting for resolution.
    struct PendingHandlers {
        std::string field;
        std::vector<BoundHandler>* target = nullptr;
        std::vector<HandlerName> names;
    };
    struct OfferedHandler {
        std::string name;
        Handler handler;
    };

    // fileRoot is where "/" paths start. When the file's roots hang under a holder that
    // is not part of the result (a scene's list of roots), pass it as virtualRoot: a
    // path that ends on it does not resolve.
    JsonBinder(const nlohmann::json& fields, View& carrier, View& fileRoot, Report report,
               const View* virtualRoot = nullptr);

    void value(std::string_view name, bool& field, bool required = false) override;
    void value(std::string_view name, int& field, bool required = false) override;
    void value(std::string_view name, std::int64_t& field, bool required = false) override;
    void value(std::string_view name, float& field, bool required = false) override;
    void value(std::string_view name, double& field, bool required = false) override;
    void value(std::string_view name, std::string& field, bool required = false) override;
    void value(std::string_view name, Color& field, bool required = false) override;
    void value(std::string_view name, Vec2& field, bool required = false) override;
    void value(std::string_view name, std::vector<int>& field, bool required = false) override;
    void value(std::string_view name, std::vector<std::string>& field,
               bool required = false) override;
    void view(std::string_view name, Ref<View>& field, bool required = false) override;
    void views(std::string_view name, std::vector<Ref<View>>& field,
               bool required = false) override;
    void handler(std::string_view name, Handler handler) override;
    void handlers(std::string_view name, std::vector<BoundHandler>& field) override;
    void fail(std::string_view name, const std::string& why) override;

    // Fields the file gives that the component never declared ("type" aside).
    std::vector<std::string> undeclaredFields() const;
    std::vector<OfferedHandler>& offered() { return offered_; }
    std::vector<PendingHandlers>& pending() { return pending_; }

    // The view at a path from `from` (see above); null when it does not resolve.
    static View* resolvePath(std::string_view path, View& from, View& fileRoot,
                             const View* virtualRoot = nullptr);

  private:
    // The file's value for a declared field; null when absent (reported if required).
    const nlohmann::json* entry(std::string_view name, bool required);
    template <class T, class Convert>
    void read(std::string_view name, T& field, bool required, const char* expected,
              Convert convert);
    View* resolve(std::string_view name, const nlohmann::json& path);

    const nlohmann::json& fields_;
    View& carrier_;
    View& fileRoot_;
    const View* virtualRoot_;
    Report report_;
    std::set<std::string, std::less<>> declared_;
    std::vector<OfferedHandler> offered_;
    std::vector<PendingHandlers> pending_;
};
