#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"

// A button, slider, toggle or input field handler offered by a behaviour and named
// in a file. arg is the optional fixed argument the file gives with the name.
using Handler = std::function<void(const std::string& arg)>;

struct BoundHandler {
    Handler handler;
    std::string arg;
    void operator()() const {
        if (handler)
            handler(arg);
    }
};

// What a component declares in bind(): each call names a field that a scene or
// template file may set. When the file gives the field, the binder sets it; when
// it does not, the field keeps its value, unless the field is required. A field the
// file gives that resolves to nothing (no such view, no such component on it) or a
// field name the component does not declare is reported as an error naming the
// file and the field.
//
// View references are "/"-separated paths from the view that carries the component
// ("" or "." for that view itself; a leading "/" starts at the file's root view).
class Binder {
  public:
    virtual ~Binder() = default;

    // Plain values.
    virtual void value(std::string_view name, bool& field, bool required = false) = 0;
    virtual void value(std::string_view name, int& field, bool required = false) = 0;
    virtual void value(std::string_view name, std::int64_t& field, bool required = false) = 0;
    virtual void value(std::string_view name, float& field, bool required = false) = 0;
    virtual void value(std::string_view name, double& field, bool required = false) = 0;
    virtual void value(std::string_view name, std::string& field, bool required = false) = 0;
    virtual void value(std::string_view name, Color& field, bool required = false) = 0;
    virtual void value(std::string_view name, Vec2& field, bool required = false) = 0;
    virtual void value(std::string_view name, std::vector<int>& field, bool required = false) = 0;
    virtual void value(std::string_view name, std::vector<std::string>& field,
                       bool required = false) = 0;

    // A view, or a list of views, by path.
    virtual void view(std::string_view name, Ref<View>& field, bool required = false) = 0;
    virtual void views(std::string_view name, std::vector<Ref<View>>& field,
                       bool required = false) = 0;

    // A component of type T on the view at the path.
    template <class T>
    void component(std::string_view name, Ref<T>& field, bool required = false) {
        Ref<View> target;
        view(name, target, required);
        if (!target)
            return;
        T* found = target->getComponent<T>();
        if (!found) {
            fail(name, "no such component on " + target->path());
            return;
        }
        field = found;
    }
    // As component(), but a field the file leaves unset takes the T on `fallback` (often
    // the carrying view itself). Resolved while the template is built, so it holds for
    // views built inactive, whose awake() has not run yet.
    template <class T>
    void componentOr(std::string_view name, Ref<T>& field, View* fallback) {
        component(name, field);
        if (!field && fallback)
            field = fallback->getComponent<T>();
    }
    template <class T>
    void components(std::string_view name, std::vector<Ref<T>>& field, bool required = false) {
        std::vector<Ref<View>> targets;
        views(name, targets, required);
        if (targets.empty())
            return;
        field.clear();
        for (const auto& target : targets) {
            T* found = target ? target->getComponent<T>() : nullptr;
            if (!found) {
                fail(name, "no such component on " + (target ? target->path() : "?"));
                continue;
            }
            field.emplace_back(found);
        }
    }

    // Offers a handler under a name, for the files' buttons and fields to call.
    virtual void handler(std::string_view name, Handler handler) = 0;
    // Reads the handler names the file gives for an event of this component
    // ("OnClickOk", ["A", "B"], or {"handler": "OnBet", "arg": "100"}), resolved
    // against the handlers offered by the behaviours of the same file, nearest
    // view first. Resolution happens once every component has been bound.
    virtual void handlers(std::string_view name, std::vector<BoundHandler>& field) = 0;

    // Reports an error for this field (the loader adds the file's path).
    virtual void fail(std::string_view name, const std::string& why) = 0;
};
