/*
 * Turns marked-up text into styled runs in one left-to-right scan. For each '<', parse asks
 * readTag whether a known tag starts there, given the style in force. An accepted tag first
 * flushes the text before it in the old style, then switches style, with a stack of open tags
 * remembering what to return to. Rejected tags simply stay part of the pending text.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <optional>

namespace {

enum class TagKind { Bold, Size, Color };

struct Tag {
    TagKind kind;
    bool closing = false;
    // For a closing tag this is just a copy of the current style and is not used.
    TextStyle change;  // for opening tags: the style inside
    // Includes both angle brackets, so parse can step right past the tag.
    size_t length = 0;
};

std::optional<float> parseSize(std::string_view value) {
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused. Writing !(size > 0) also refuses
    // NaN, which a plain size <= 0 would let through.
    if (error != std::errc{} || end != value.data() + value.size() || !(size > 0) || size > 1000)
        return std::nullopt;
    return size;
}

std::string_view unquote(std::string_view value) {
    // The length check stops a lone quote from matching itself as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A tag starting at text[at] == '<', applied to the style in force; nothing when the
// characters there are not a tag we know.
std::optional<Tag> readTag(std::string_view text, size_t at, const TextStyle& current) {
    size_t close = text.find('>', at);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view body = text.substr(at + 1, close - at - 1);
    // Starting from the current style lets a nested tag change one property and keep the others.
    Tag tag{TagKind::Bold, false, current, close - at + 1};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        tag.change.bold = true;
        return tag;
    }
    size_t equals = body.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view name = body.substr(0, equals);
    std::string_view value = unquote(body.substr(equals + 1));
    if (name == "size") {
        auto size = parseSize(value);
        if (!size)
            return std::nullopt;
        tag.kind = TagKind::Size;
        tag.change.size = *size;
        return tag;
    }
    if (name == "color") {
        auto color = Color::parse(value);
        if (!color)
            return std::nullopt;
        tag.kind = TagKind::Color;
        tag.change.color = *color;
        return tag;
    }
    return std::nullopt;
}

void append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty())
        return;
    // Merging here means a tag pair around nothing leaves no seam: "a<b></b>c" gives the single
    // run "ac".
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), style});
}

struct Open {
    TagKind kind;
    TextStyle outside;
};

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    std::vector<Open> open;
    TextStyle style = base;
    size_t plainStart = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        auto tag = readTag(text, at, style);
        // A closing tag must match the innermost open one, so in "<b><size=20>x</b>" the "</b>" is
        // shown as text.
        bool applies = tag && (!tag->closing || (!open.empty() && open.back().kind == tag->kind));
        if (!applies) {
            // Moving one character, not past the '>', lets a real tag inside the rejected stretch
            // be found: in "<b<b>" the second '<' still opens bold. plainStart stays put, so the
            // skipped characters are output later.
            ++at;  // shown literally
            continue;
        }
        append(runs, text.substr(plainStart, at - plainStart), style);
        if (tag->closing) {
            style = open.back().outside;
            open.pop_back();
        } else {
            // The outer style must be saved before the next line replaces it.
            open.push_back({tag->kind, style});
            style = tag->change;
        }
        at += tag->length;
        plainStart = at;
    }
    // Outputs the tail after the last accepted tag, or the whole text if there was none.
    append(runs, text.substr(plainStart), style);
    return runs;
}

std::string RichText::plain(std::string_view text) {
    std::string shown;
    for (const auto& run : parse(text, TextStyle{}))
        shown += run.text;
    return shown;
}
