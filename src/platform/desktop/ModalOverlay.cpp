/*
 * Supplies the key handling and the building blocks from which a full-screen overlay is put
 * together. A subclass gets its root from createRoot, fills it through addView, addText and
 * addShape, and answers the back key in onBack. Key catching follows the component's enabled
 * state: onEnable registers it with the engine's input and onDisable takes it off again.
 */
#include "platform/desktop/ModalOverlay.h"

#include "platform/core/DrawContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/View.h"
#include "platform/ui/Image.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/Text.h"

bool ModalOverlay::onKey(Key key) {
    if (key != Key::Back && key != Key::Escape)
        return false;
    // onBack may destroy the overlay's view, as StoreOverlay's does, so nothing of this object is
    // touched after it.
    onBack();
    return true;
}

void ModalOverlay::onEnable() {
    if (Engine::hasCurrent())
        Engine::current().input().addKeyCatcher(this, this);
}

void ModalOverlay::onDisable() {
    // Without a current engine there is no input to unregister from, so teardown skips this step.
    if (Engine::hasCurrent())
        Engine::current().input().removeKeyCatcher(this);
}

View* ModalOverlay::createRoot(const char* name, int sortingOrder, Color backdrop) {
    if (!Engine::hasCurrent())
        return nullptr;
    View* root = Engine::current().sceneRoot().createChild(name);
    root->setFillParent(true);
    root->addComponent<SortingOverride>("Overlay", sortingOrder);
    root->addComponent<Image>()->setColor(backdrop);
    return root;
}

View* ModalOverlay::addView(View& parent, const char* name, Vec2 position, Vec2 size) {
    View* view = parent.createChild(name);
    view->setLocalPosition(position);
    view->setSize(size);
    return view;
}

Text* ModalOverlay::addText(View& parent, const char* name, Vec2 position, Vec2 size,
                            const std::string& text, float fontSize, Color color, bool bold) {
    auto* label = addView(parent, name, position, size)->addComponent<Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setBold(bold);
    // Labels can carry text from a caller, such as a product name, so markup in it is not
    // interpreted.
    label->setRichText(false);
    return label;
}

Image* ModalOverlay::addShape(View& view, Color top, Color bottom, float radius, Color border,
                              float borderWidth) {
    auto* image = view.addComponent<Image>();
    RoundedRectStyle shape;
    shape.fill = top;
    shape.gradientTop = top;
    shape.gradientBottom = bottom;
    shape.radius = radius;
    shape.borderColor = border;
    shape.borderWidth = borderWidth;
    image->setShape(shape);
    return image;
}
