#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Texture.h"
#include "platform/ui/RichText.h"

class GraphicsDevice;

// A label in its view's box: aligned, wrapped at word boundaries, optionally shrunk
// to fit, with the rich-text subset of RichText. Rendered line pieces are cached as
// textures until the text or the box changes.
//
// File fields: "text", "fontSize", "color", "alignment" ("left", "center", "right"),
// "verticalAlignment" ("top", "middle", "bottom"), "bold", "wrap", "bestFit",
// "minFontSize", "lineSpacing", "richText", "shadow".
//
// Font sizes, as bound or set, are kept within kMinFontSize..kMaxFontSize (points).
class Text : public Component {
  public:
    static constexpr float kMinFontSize = 1;
    static constexpr float kMaxFontSize = 1000;

    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    // One rendered piece, placed in the view's local space.
    struct Piece {
        std::string text;
        TextStyle style;
        Rect box;
    };
    struct Layout {
        std::vector<Piece> pieces;
        // Font size actually used (smaller than fontSize after a best fit).
        float fontSize = 0;
        Vec2 extent;
        // Where a caret after the last character goes (its bottom-left corner).
        Vec2 end;
    };

    void bind(Binder& binder) override;
    void draw(DrawContext& context) override;

    // The text as set, markup included.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The text as shown: markup removed when rich text is on.
    std::string shownText() const;

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool bold() const { return bold_; }
    void setBold(bool bold);
    void setAlignment(Align horizontal, VerticalAlign vertical);
    void setWrap(bool wrap);
    void setBestFit(bool bestFit, float minFontSize = 10);
    void setRichText(bool rich);
    void setShadow(bool shadow) { shadow_ = shadow; }

    // A thin caret after the last character (input fields).
    void setCaretVisible(bool visible) { caretVisible_ = visible; }
    bool caretVisible() const { return caretVisible_; }

    // Lays the text out in the view's current box, measuring with device.
    const Layout& layout(GraphicsDevice& device);

  private:
    // What a layout depends on besides the text (compared each frame without copying it).
    struct LayoutSettings {
        float fontSize;
        Vec2 box;
        Color color;
        bool bold, wrap, bestFit, rich;
        float minFontSize, lineSpacing;
        Align align;
        VerticalAlign verticalAlign;
        bool operator==(const LayoutSettings&) const = default;
    };

    LayoutSettings currentSettings() const;
    bool layoutIsCurrent(const GraphicsDevice& device) const;
    Layout build(GraphicsDevice& device, float size) const;
    bool fits(const Layout& layout) const;
    std::shared_ptr<Texture> texture(GraphicsDevice& device, const Piece& piece);
    // Keeps only the textures the new layout shows and finds each piece's.
    void takeTextures(GraphicsDevice& device);

    std::string text_;
    float fontSize_ = 28;
    Color color_;
    Align align_ = Align::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Middle;
    bool bold_ = false;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minFontSize_ = 10;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool shadow_ = false;
    bool caretVisible_ = false;

    bool layoutValid_ = false;
    std::string laidText_;
    LayoutSettings laidSettings_{};
    Layout layout_;
    GraphicsDevice* layoutDevice_ = nullptr;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    // The texture of each piece of layout_, in order, found when it was laid out.
    std::vector<std::shared_ptr<Texture>> pieceTextures_;
};
