#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

// A node of the view tree. Its position is relative to its parent's centre with y
// up; children are drawn in sibling order, so the last sibling is in front. Views
// own their children and components; everything else holds Ref<View>.
//
// A view is "live" once it hangs under one of the engine's roots (the current scene
// or the kept objects). Only live views receive lifecycle calls.
class View : public Object {
  public:
    explicit View(std::string name = "View");
    ~View() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Hierarchy.
    View* parent() const { return parent_; }
    const std::vector<std::unique_ptr<View>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    View* child(size_t index) const;
    // Takes ownership and appends the child as the last (front-most) sibling.
    View* addChild(std::unique_ptr<View> child);
    View* createChild(std::string name);
    // Moves this view under newParent (last sibling), keeping its local values.
    void setParent(View* newParent);
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Finds a descendant by "/"-separated names relative to this view (first match
    // at each level, inactive views included); null when any name is missing.
    View* find(std::string_view path) const;
    // "/"-separated names from the topmost ancestor below the engine root.
    std::string path() const;
    bool isAncestorOf(const View* other) const;

    // Activity: own flag, and whether this and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isLive() const { return live_; }

    // Local transform and box.
    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 position) { localPosition_ = position; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 scale) { localScale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The box size in local units; a view that fills its parent takes the parent's.
    Vec2 size() const;
    void setSize(Vec2 size) { size_ = size; }
    bool fillParent() const { return fillParent_; }
    void setFillParent(bool fill) { fillParent_ = fill; }
    // Group transparency: multiplies into every descendant's drawing.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    float worldAlpha() const;

    Transform2D localTransform() const;
    Transform2D worldTransform() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    // Maps a canvas point into this view's local space (centre origin, y up).
    Vec2 toLocal(Vec2 world) const;
    bool containsWorldPoint(Vec2 world) const;

    // Components, in the order they were added.
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // The draw layer its first live component asks for, if any (see Component).
    std::optional<DrawLayer> drawLayer() const;
    // Whether a live component clips the children to the view's box.
    bool clipsChildren() const;

    // Destroys this view and its subtree: disabled and destroyed callbacks run now,
    // every Ref reads null now, the memory goes at the end of the frame.
    void destroy();
    // Frees what destroy() left for the end of the frame. The engine calls this.
    static void releaseDestroyed();

    // Lifecycle plumbing for the engine: marks a root as live or not and brings the
    // subtree's components up to date (awake, enabled, disabled).
    void setLive(bool live);
    void refreshLifecycle();

  private:
    void detachFromParent(std::unique_ptr<View>* keep);
    void propagateLive(bool live);
    void destroySubtree();

    std::string name_;
    View* parent_ = nullptr;
    std::vector<std::unique_ptr<View>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool live_ = false;
    bool destroyed_ = false;
    Vec2 localPosition_;
    Vec2 localScale_{1, 1};
    float rotation_ = 0;
    Vec2 size_{100, 100};
    bool fillParent_ = false;
    float alpha_ = 1;
};

template <class T>
T* View::getComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->isAlive()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> View::getComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->isAlive()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* View::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* own = getComponent<T>())
        return own;
    for (const auto& child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> View::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy())
        return found;
    for (T* own : getComponents<T>())
        found.push_back(own);
    for (const auto& child : children_) {
        for (T* below : child->getComponentsInChildren<T>(includeInactive))
            found.push_back(below);
    }
    return found;
}

template <class T>
T* View::getComponentInParent() const {
    for (const View* view = this; view; view = view->parent_) {
        if (T* found = view->getComponent<T>())
            return found;
    }
    return nullptr;
}
