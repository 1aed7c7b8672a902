/*
 * Turns a string into styled pieces placed around the centre of the view's box, then draws each
 * piece as a texture. Setters only store values. On each draw the text, settings and device are
 * compared with those of the last layout, and a difference leads through RichText, LineBreaker and
 * build to a new one. Best fit repeats the build at smaller sizes. Textures live in a map keyed by
 * what affects their pixels, so a new layout reuses those it still needs.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/BindChoice.h"
#include "platform/core/Binder.h"
#include "platform/core/DrawContext.h"
#include "platform/core/GraphicsDevice.h"
#include "platform/core/View.h"

namespace {

constexpr Color kShadowColor{0, 0, 0, 150};
// Negative y puts the shadow lower, as y grows upwards in the view's space.
constexpr Vec2 kShadowOffset{1.5f, -2.0f};
constexpr float kCaretWidth = 2;

// Colour is left out of the key because it is applied when drawing, so pieces that differ only in
// colour share a texture. Size is kept in hundredths: bold "Hi" at 27.5 gives "Hi", the separator,
// then "2750b".
std::string textureKey(const Text::Piece& piece) {
    return piece.text + '\x1f' + std::to_string(std::lround(piece.style.size * 100)) +
           (piece.style.bold ? "b" : "");
}

// Breaks runs into lines of pieces, one piece per run stretch on a line.
class LineBreaker {
  public:
    struct Line {
        std::vector<Text::Piece> pieces;
        float width = 0;
        float height = 0;
    };

    // A maxWidth only matters with wrap on; emptyHeight is the height given to a line without
    // pieces.
    LineBreaker(GraphicsDevice& device, float maxWidth, bool wrap, float emptyHeight)
        : device_(device), maxWidth_(maxWidth), wrap_(wrap), emptyHeight_(emptyHeight) {}

    // May be called once per run, in text order. Line and pending spaces carry over between calls,
    // so a line can mix styles.
    void add(const TextRun& run) {
        std::string_view text = run.text;
        size_t at = 0;
        while (at < text.size()) {
            char c = text[at];
            if (c == '\n') {
                flushSpaces();
                newLine();
                ++at;
            } else if (c == ' ') {
                // Spaces wait here until it is known whether the next word stays on this line. A
                // stretch of spaces that crosses runs takes the style of its first space.
                if (spaces_.empty())
                    spaceStyle_ = run.style;
                spaces_ += ' ';
                ++at;
            } else {
                size_t end = text.find_first_of(" \n", at);
                if (end == std::string_view::npos)
                    end = text.size();
                addWord(text.substr(at, end - at), run.style);
                at = end;
            }
        }
    }

    // Closes the last line even if it is empty, so the result has at least one line: empty text
    // gives one, and "a\n" gives two. Call it once, as it moves the lines out.
    std::vector<Line> finish() {
        flushSpaces();
        closeLine();
        return std::move(lines_);
    }

  private:
    Vec2 measure(std::string_view text, const TextStyle& style) {
        return device_.measureText(std::string(text), style.size, style.bold);
    }

    void addWord(std::string_view word, const TextStyle& style) {
        float spaceWidth = spaces_.empty() ? 0 : measure(spaces_, spaceStyle_).x;
        float wordWidth = measure(word, style).x;
        // A word on a line that has no pieces is placed whatever its width, so one wider than the
        // box overflows instead of wrapping forever. The half unit absorbs rounding in the
        // measured widths.
        if (wrap_ && !current_.pieces.empty() &&
            current_.width + spaceWidth + wordWidth > maxWidth_ + 0.5f) {
            spaces_.clear();  // a wrapped line does not start with the spaces before it
            newLine();
        }
        flushSpaces();
        append(word, style);
    }

    void flushSpaces() {
        if (!spaces_.empty())
            append(spaces_, spaceStyle_);
        spaces_.clear();
    }

    void append(std::string_view text, const TextStyle& style) {
        // Text of the same style extends the last piece, so a line in one style becomes a single
        // texture.
        if (current_.pieces.empty() || !(current_.pieces.back().style == style))
            current_.pieces.push_back({std::string(), style, {}});
        Text::Piece& piece = current_.pieces.back();
        piece.text += text;
        // The whole piece is measured again rather than just the added text, since joined text
        // need not be as wide as its parts. Only the difference goes to the line: a piece growing
        // from 40 to 65 adds 25.
        Vec2 size = measure(piece.text, style);
        current_.width += size.x - piece.box.width;
        piece.box.width = size.x;
        piece.box.height = size.y;
        current_.height = std::max(current_.height, size.y);
    }

    void closeLine() {
        if (current_.pieces.empty())
            current_.height = emptyHeight_;
        lines_.push_back(std::move(current_));
        current_ = {};
    }

    void newLine() { closeLine(); }

    GraphicsDevice& device_;
    float maxWidth_;
    bool wrap_;
    float emptyHeight_;
    std::vector<Line> lines_;
    Line current_;
    std::string spaces_;
    TextStyle spaceStyle_;
};

// Within the supported range; anything that is not a number counts as the smallest.
float saneFontSize(float size) {
    // The comparison is written so that NaN fails it and falls to the minimum.
    return size >= Text::kMinFontSize ? std::min(size, Text::kMaxFontSize) : Text::kMinFontSize;
}

}  // namespace

void Text::bind(Binder& binder) {
    binder.value("text", text_);
    binder.value("fontSize", fontSize_);
    binder.value("color", color_);
    bindChoice(binder, "alignment", align_,
               {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    bindChoice(binder, "verticalAlignment", verticalAlign_,
               {{"top", VerticalAlign::Top},
                {"middle", VerticalAlign::Middle},
                {"bottom", VerticalAlign::Bottom}});
    binder.value("bold", bold_);
    binder.value("wrap", wrap_);
    binder.value("bestFit", bestFit_);
    binder.value("minFontSize", minFontSize_);
    binder.value("lineSpacing", lineSpacing_);
    binder.value("richText", richText_);
    binder.value("shadow", shadow_);
    // The order matters: the minimum is capped by a font size that is already in range.
    fontSize_ = saneFontSize(fontSize_);
    minFontSize_ = std::min(saneFontSize(minFontSize_), fontSize_);
}

void Text::setText(std::string text) {
    text_ = std::move(text);
}

std::string Text::shownText() const {
    return richText_ ? RichText::plain(text_) : text_;
}

void Text::setFontSize(float size) {
    fontSize_ = saneFontSize(size);
}

void Text::setBold(bool bold) {
    bold_ = bold;
}

void Text::setAlignment(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
}

void Text::setWrap(bool wrap) {
    wrap_ = wrap;
}

void Text::setBestFit(bool bestFit, float minFontSize) {
    bestFit_ = bestFit;
    minFontSize_ = saneFontSize(minFontSize);
}

void Text::setRichText(bool rich) {
    richText_ = rich;
}

// Shadow and caret are absent because they do not move any piece. Colour is included because each
// piece carries its own in its style.
Text::LayoutSettings Text::currentSettings() const {
    return {fontSize_, view().size(), color_,       bold_,  wrap_,         bestFit_,
            richText_, minFontSize_,  lineSpacing_, align_, verticalAlign_};
}

bool Text::layoutIsCurrent(const GraphicsDevice& device) const {
    return layoutValid_ && layoutDevice_ == &device && laidText_ == text_ &&
           laidSettings_ == currentSettings();
}

// The reference points at the cached layout, whose contents change with the next rebuild.
const Text::Layout& Text::layout(GraphicsDevice& device) {
    if (layoutIsCurrent(device))
        return layout_;
    // Textures made by one device are not reused with another.
    if (layoutDevice_ != &device)
        textures_.clear();
    layoutDevice_ = &device;
    laidText_ = text_;
    laidSettings_ = currentSettings();
    layoutValid_ = true;
    // Left empty so that draw sees a count mismatch and fetches textures, even when another caller
    // triggered this layout before it.
    pieceTextures_.clear();
    layout_ = build(device, fontSize_);
    // With size 28 and minimum 10 this tries 27, 26 and so on down to 10; with 12.5 it stops at
    // 10.5. The last size tried is kept even if the text still does not fit.
    if (bestFit_) {
        // Whole steps counted in an integer: a float size stops changing when it is
        // large, and the loop would never end.
        for (int step = 1; !fits(layout_) && fontSize_ - step >= minFontSize_; ++step)
            layout_ = build(device, fontSize_ - static_cast<float>(step));
    }
    return layout_;
}

// Uses the same half unit as LineBreaker, so a line accepted there is not rejected here.
bool Text::fits(const Layout& layout) const {
    Vec2 box = view().size();
    return layout.extent.x <= box.x + 0.5f && layout.extent.y <= box.y + 0.5f;
}

Text::Layout Text::build(GraphicsDevice& device, float size) const {
    // Runs are parsed at the full font size and then scaled, which keeps their proportions: at 14
    // out of 28, a run of size 40 becomes 20. The division is sound because fontSize_ is at least
    // kMinFontSize.
    float scale = size / fontSize_;
    TextStyle base{fontSize_, color_, bold_};
    std::vector<TextRun> runs =
        richText_ ? RichText::parse(text_, base) : std::vector<TextRun>{{text_, base}};
    Vec2 box = view().size();
    float emptyHeight = device.measureText("Ag", size, bold_).y;
    LineBreaker breaker(device, box.x, wrap_, emptyHeight);
    for (auto& run : runs) {
        run.style.size *= scale;
        breaker.add(run);
    }
    auto lines = breaker.finish();

    Layout result;
    result.fontSize = size;
    for (const auto& line : lines) {
        result.extent.x = std::max(result.extent.x, line.width);
        // Spacing applies to the last line too: two lines of height 30 at spacing 1.5 give 90.
        result.extent.y += line.height * lineSpacing_;
    }
    // The origin is the box's centre. In a box 100 high, text 60 high starts at 50 for top, 30 for
    // middle and 10 for bottom.
    float top = verticalAlign_ == VerticalAlign::Top      ? box.y / 2
                : verticalAlign_ == VerticalAlign::Middle ? result.extent.y / 2
                                                          : -box.y / 2 + result.extent.y;
    for (const auto& line : lines) {
        float x = align_ == Align::Left     ? -box.x / 2
                  : align_ == Align::Center ? -line.width / 2
                                            : box.x / 2 - line.width;
        float bottom = top - line.height;
        for (const auto& piece : line.pieces) {
            Piece placed = piece;
            placed.box.left = x;
            // Pieces of different sizes share the line's bottom, close to a baseline.
            placed.box.bottom = bottom;
            x += piece.box.width;
            result.pieces.push_back(std::move(placed));
        }
        // Overwritten for each line, so the last line's end remains, even if that line is empty.
        result.end = {x, bottom};
        top -= line.height * lineSpacing_;
    }
    return result;
}

std::shared_ptr<Texture> Text::texture(GraphicsDevice& device, const Piece& piece) {
    std::string key = textureKey(piece);
    auto found = textures_.find(key);
    if (found != textures_.end())
        return found->second;
    auto made = device.renderText(piece.text, piece.style.size, piece.style.bold);
    // A null result is stored as well, so it is not requested again while the entry stays.
    textures_.emplace(key, made);
    return made;
}

// Expects layout_ to be current for this device. Old entries are sorted out first, then only the
// missing textures are rendered.
void Text::takeTextures(GraphicsDevice& device) {
    std::map<std::string, std::shared_ptr<Texture>> kept;
    for (const auto& piece : layout_.pieces) {
        auto key = textureKey(piece);
        if (auto found = textures_.find(key); found != textures_.end())
            kept.emplace(key, found->second);
    }
    textures_ = std::move(kept);
    pieceTextures_.clear();
    for (const auto& piece : layout_.pieces)
        pieceTextures_.push_back(texture(device, piece));
}

void Text::draw(DrawContext& context) {
    GraphicsDevice& device = context.device();
    // Must be read before layout(), which makes the layout current.
    bool relaid = !layoutIsCurrent(device);
    const Layout& laid = layout(device);
    if (relaid || pieceTextures_.size() != laid.pieces.size())
        takeTextures(device);
    // All shadows are drawn before any text, so a shadow cannot cover a neighbouring piece.
    // Without a shadow the loop starts at the second pass.
    for (int pass = shadow_ ? 0 : 1; pass < 2; ++pass) {
        for (size_t index = 0; index < laid.pieces.size(); ++index) {
            const Piece& piece = laid.pieces[index];
            const Texture* made = pieceTextures_[index].get();
            if (!made)
                continue;
            Rect box = piece.box;
            Color color = piece.style.color;
            if (pass == 0) {
                box.left += kShadowOffset.x;
                box.bottom += kShadowOffset.y;
                color = kShadowColor.withAlpha(piece.style.color.a / 255.0f);
            }
            context.drawTexture(*made, box, color);
        }
    }
    if (caretVisible_) {
        RoundedRectStyle caret;
        caret.fill = color_;
        // The height follows the size actually used, so the caret shrinks with a best fit.
        context.fillRoundedRect({laid.end.x + 1, laid.end.y, kCaretWidth, laid.fontSize * 1.1f},
                                caret);
    }
}
