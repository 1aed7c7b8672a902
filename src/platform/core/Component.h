#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Object.h"

class Binder;
class DrawContext;
class View;

// Where a component lifts its view (and subtree) in the draw order: after the normal
// tree, on a named layer, then by order.
struct DrawLayer {
    std::string_view layer;
    int order = 0;
};

// Something attached to a view: a built-in widget (Text, Image, Button, ...) or a
// game Behaviour. Components get the lifecycle calls while their view is live:
//   awake      once, the first time the view is live and active in the hierarchy
//   onEnable   each time it becomes active and enabled
//   start      once, before its first update
//   update     every frame while active and enabled
//   onDisable  each time it stops being active and enabled (also before destroy)
//   onDestroy  once, when destroyed after having been awake
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    View& view() const { return *view_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, live, and its view active in the hierarchy: it is getting updates.
    bool isActiveAndEnabled() const { return enabledState_; }

    // Declares the fields that a scene or template file may set on this component,
    // by name (see Binder). Called once before awake when made from a file.
    virtual void bind(Binder&) {}

    // Visual components draw themselves in the view's box; called in tree order.
    virtual void draw(DrawContext&) {}

    // Draw-order hooks, read by the tree walkers (drawing and hit-testing) so that they
    // need not know the components that use them: a layer to draw on, and whether the
    // view's box clips its children.
    virtual std::optional<DrawLayer> drawLayer() const { return std::nullopt; }
    virtual bool clipsChildren() const { return false; }

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Engine-side hook that runs after every onDisable, for bases that keep state
    // per enabled period (Behaviour stops its sequences here).
    virtual void afterDisable() {}

  private:
    friend class View;
    friend class Engine;

    // Brings the component to the state its view asks for; the view calls this.
    void syncLifecycle(bool viewEffective);
    void runUpdate(float dt);
    void runDestroy();

    View* view_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
};
