#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Geometry.h"
#include "platform/core/KeyboardHandler.h"

class Image;
class Text;
class View;

// What the desktop's full-screen overlays (adverts, the sandbox store) share: a root
// that fills the current scene above everything on the "Overlay" layer, over a
// backdrop, built from plain views, labels and rounded shapes. While it is up it takes
// the back key (and Escape), so nothing beneath reacts to it.
class ModalOverlay : public Behaviour, public KeyboardHandler {
  public:
    void onTextInput(const std::string&) override {}
    bool onKey(Key key) override;

  protected:
    // The back key's answer.
    virtual void onBack() = 0;
    void onEnable() override;
    void onDisable() override;

    // The overlay's root view in the current scene; null without an engine.
    static View* createRoot(const char* name, int sortingOrder, Color backdrop);
    static View* addView(View& parent, const char* name, Vec2 position, Vec2 size);
    static Text* addText(View& parent, const char* name, Vec2 position, Vec2 size,
                         const std::string& text, float fontSize, Color color, bool bold = false);
    // A rounded rectangle, shaded from top to bottom, with an optional border.
    static Image* addShape(View& view, Color top, Color bottom, float radius, Color border = {},
                           float borderWidth = 0);
};
