/*
 * Keeps the tree of views and answers questions about it. A parent owns its children through
 * unique_ptr while a child holds only a plain pointer back, so leaving a parent goes through
 * detachFromParent, which updates both sides. Attaching, switching activity and changing liveness
 * all end in refreshLifecycle, which tells components whether they now count as running. Size,
 * alpha and transforms are worked out on demand by walking up the parents, with nothing cached.
 * destroy() runs the callbacks at once but leaves the memory in the graveyard until
 * releaseDestroyed().
 */
#include "platform/core/View.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace {

// Views destroyed during a frame, freed at its end so that code still running on
// the stack (a button handler destroying its own dialog) never touches freed memory.
std::vector<std::unique_ptr<View>>& graveyard() {
    static std::vector<std::unique_ptr<View>> destroyed;
    return destroyed;
}

}  // namespace

View::View(std::string name) : name_(std::move(name)) {}

View::~View() {
    // Children go first, and every component is marked dead before memory goes.
    children_.clear();
    for (auto& component : components_)
        component->markDestroyed();
}

View* View::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

View* View::addChild(std::unique_ptr<View> child) {
    View* added = child.get();
    if (!added)
        return nullptr;
    // The caller's pointer already owns the view here, so the old parent's slot has to let go
    // without deleting; otherwise two owners would free the same view.
    if (added->parent_)
        added->detachFromParent(nullptr);
    added->parent_ = this;
    children_.push_back(std::move(child));
    // The flag reaches the whole subtree before any component hears of the move, because
    // refreshLifecycle reads live_ again at each level.
    added->propagateLive(live_);
    added->refreshLifecycle();
    return added;
}

View* View::createChild(std::string name) {
    return addChild(std::make_unique<View>(std::move(name)));
}

void View::setParent(View* newParent) {
    // Moving a view under itself or one of its descendants would make a ring that owns itself and
    // hangs off nothing, so it is refused. Asking for the present parent only brings the view to
    // the front.
    if (newParent == parent_ || newParent == this || isAncestorOf(newParent)) {
        if (newParent == parent_ && parent_)
            setAsLastSibling();
        return;
    }
    std::unique_ptr<View> self;
    detachFromParent(&self);
    if (!self)
        return;  // only owned views can move
    if (newParent) {
        newParent->addChild(std::move(self));
    } else {
        // Unparented views have no owner: hand them to the end-of-frame release.
        propagateLive(false);
        refreshLifecycle();
        graveyard().push_back(std::move(self));
    }
}

void View::detachFromParent(std::unique_ptr<View>* keep) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<View>& v) { return v.get() == this; });
    if (it != siblings.end()) {
        if (keep) {
            *keep = std::move(*it);
        } else {
            it->release();  // the caller already owns this view
        }
        // Moving out or releasing leaves a null slot behind, and loops over children_ dereference
        // each entry, so the slot has to go as well.
        siblings.erase(it);
    }
    parent_ = nullptr;
}

size_t View::siblingIndex() const {
    if (!parent_)
        return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return i;
    }
    return 0;
}

void View::setSiblingIndex(size_t index) {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    size_t from = siblingIndex();
    // An index past the end means last place. The index is the final position, counted after the
    // removal: moving A to 2 in [A, B, C, D] leaves [B, C, D] and then gives [B, C, A, D].
    index = std::min(index, siblings.size() - 1);
    auto moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(moving));
}

void View::setAsLastSibling() {
    if (parent_)
        setSiblingIndex(parent_->children_.size() - 1);
}

void View::setAsFirstSibling() {
    setSiblingIndex(0);
}

View* View::find(std::string_view path) const {
    const View* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty names are skipped, so "a//b" and "/a/b" find the same view as "a/b", and an empty
        // path returns this view itself.
        if (name.empty())
            continue;
        const View* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<View*>(current);
}

std::string View::path() const {
    std::string result = name_;
    // Stop below the engine's invisible root, which has no parent itself.
    for (const View* v = parent_; v && v->parent_; v = v->parent_)
        result = v->name_ + "/" + result;
    return result;
}

bool View::isAncestorOf(const View* other) const {
    for (const View* v = other ? other->parent_ : nullptr; v; v = v->parent_) {
        if (v == this)
            return true;
    }
    return false;
}

bool View::activeInHierarchy() const {
    for (const View* v = this; v; v = v->parent_) {
        if (!v->activeSelf_)
            return false;
    }
    return true;
}

void View::setActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    refreshLifecycle();
}

Vec2 View::size() const {
    // A chain of filling views takes the size of the first ancestor that does not fill. A filling
    // view without a parent falls back on its own size_.
    if (fillParent_ && parent_)
        return parent_->size();
    return size_;
}

float View::worldAlpha() const {
    float alpha = 1;
    for (const View* v = this; v; v = v->parent_)
        alpha *= v->alpha_;
    return alpha;
}

Transform2D View::localTransform() const {
    return Transform2D::translateRotateScale(localPosition_, rotation_, localScale_);
}

Transform2D View::worldTransform() const {
    Transform2D transform = localTransform();
    // Each parent is multiplied on the left, so a point passes through this view's own transform
    // first and the topmost ancestor's last.
    for (const View* v = parent_; v; v = v->parent_)
        transform = v->localTransform() * transform;
    return transform;
}

Vec2 View::worldPosition() const {
    return worldTransform().apply({0, 0});
}

void View::setWorldPosition(Vec2 position) {
    if (!parent_) {
        localPosition_ = position;
        return;
    }
    // localPosition_ is measured in the parent's space, so it is the parent's inverse that
    // applies, not this view's own.
    localPosition_ = parent_->toLocal(position);
}

Vec2 View::toLocal(Vec2 world) const {
    return worldTransform().inverse().apply(world);
}

bool View::containsWorldPoint(Vec2 world) const {
    // A view scaled to nothing covers nothing (its inverse would map every point to
    // its centre).
    Transform2D transform = worldTransform();
    if (transform.a * transform.d - transform.b * transform.c == 0)
        return false;
    Vec2 local = transform.inverse().apply(world);
    Vec2 box = size();
    // The box is centred on the local origin and its edges count as inside: a size of 100 by 40
    // covers x from -50 to 50 and y from -20 to 20.
    return local.x >= -box.x / 2 && local.x <= box.x / 2 && local.y >= -box.y / 2 &&
           local.y <= box.y / 2;
}

Component* View::addComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    if (!added)
        return nullptr;
    added->view_ = this;
    components_.push_back(std::move(component));
    // Starts the component right away when the view is already running, so view_ has to be set by
    // now.
    added->syncLifecycle(live_ && activeInHierarchy());
    return added;
}

void View::destroy() {
    // destroySubtree sets the flag before it runs any callback, so a callback that destroys the
    // same view again stops here. A view without a parent yields no self below, and its memory
    // stays with whoever owns it.
    if (destroyed_)
        return;
    destroySubtree();
    std::unique_ptr<View> self;
    detachFromParent(&self);
    if (self)
        graveyard().push_back(std::move(self));
}

void View::destroySubtree() {
    destroyed_ = true;
    // Components of a view get their destroy call before those of its children, and the view
    // itself is marked only after everything below it.
    for (auto& component : components_)
        component->runDestroy();
    for (auto& child : children_)
        child->destroySubtree();
    markDestroyed();
}

void View::releaseDestroyed() {
    // Destructors may destroy more views; keep going until nothing is left.
    while (!graveyard().empty()) {
        // The batch is moved out first, so a destructor that destroys another view adds to a fresh
        // list and not to the one being cleared.
        auto batch = std::move(graveyard());
        graveyard().clear();
        batch.clear();
    }
}

void View::setLive(bool live) {
    propagateLive(live);
    refreshLifecycle();
}

void View::propagateLive(bool live) {
    live_ = live;
    for (auto& child : children_)
        child->propagateLive(live);
}

void View::refreshLifecycle() {
    // Components of a destroyed view have had their last callbacks, so a later refresh must not
    // reach them.
    if (destroyed_)
        return;
    bool effective = live_ && activeInHierarchy();
    // Components may add, remove or reorder children while we walk; index and
    // re-check instead of holding iterators.
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->syncLifecycle(effective);
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->refreshLifecycle();
    }
}

std::optional<DrawLayer> View::drawLayer() const {
    for (const auto& component : components_) {
        // The order of adding decides: the first active component that names a layer wins, and
        // disabled ones are passed over.
        if (!component->isActiveAndEnabled())
            continue;
        if (auto layer = component->drawLayer())
            return layer;
    }
    return std::nullopt;
}

bool View::clipsChildren() const {
    for (const auto& component : components_) {
        if (component->isActiveAndEnabled() && component->clipsChildren())
            return true;
    }
    return false;
}
