/*
 * Turns the JSON values of one component into typed fields as the component names them. Each
 * lookup goes through entry, which also records the name; read then applies a converter and either
 * assigns the result or reports the mismatch through fail, leaving the field's previous value in
 * place. View paths are resolved at once, so the views they name must already exist, while
 * handlers are queued in offered_ and pending_. undeclaredFields compares the object with the
 * recorded names, so it means something only after the component has declared all its fields.
 */
#include "platform/core/JsonBinder.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/services/JsonText.h"

using nlohmann::json;

namespace {

template <class Int>
std::optional<Int> toInteger(const json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are read as such, because a large one would turn negative in a signed
        // type. For int, 3000000000 exceeds 2147483647 and is refused, not wrapped.
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                return std::nullopt;
            return static_cast<Int>(number);
        }
        auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
            return std::nullopt;
        return static_cast<Int>(number);
    }
    // 3.0 is as good as 3; 3.5 is a mistake in the file.
    if (value.is_number_float()) {
        double number = value.get<double>();
        if (std::trunc(number) == number && number >= double(std::numeric_limits<Int>::min()) &&
            number <= double(std::numeric_limits<Int>::max()))
            return static_cast<Int>(number);
    }
    return std::nullopt;
}

// Integers count too, so a file may give 5 for a float field.
std::optional<double> toNumber(const json& value) {
    if (value.is_number())
        return value.get<double>();
    return std::nullopt;
}

std::optional<Vec2> toVec2(const json& value) {
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
        return Vec2{value[0].get<float>(), value[1].get<float>()};
    // The size check refuses extra keys: {"x": 1, "y": 2, "z": 3} is not a point. The contains
    // checks must come before the lookups, since indexing a const object with an absent key is
    // undefined.
    if (value.is_object() && value.size() == 2 && value.contains("x") && value.contains("y") &&
        value["x"].is_number() && value["y"].is_number())
        return Vec2{value["x"].get<float>(), value["y"].get<float>()};
    return std::nullopt;
}

std::optional<Color> toColor(const json& value) {
    if (value.is_string())
        return Color::parse(value.get<std::string>());
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 255, so [255, 128, 0] gives an opaque colour.
        std::uint8_t channels[4] = {255, 255, 255, 255};
        for (size_t i = 0; i < value.size(); ++i) {
            auto channel = toInteger<int>(value[i]);
            // Checked before narrowing to a byte, where 256 would become 0.
            if (!channel || *channel < 0 || *channel > 255)
                return std::nullopt;
            channels[i] = static_cast<std::uint8_t>(*channel);
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    return std::nullopt;
}

template <class T, class Convert>
std::optional<std::vector<T>> toList(const json& value, Convert convert) {
    if (!value.is_array())
        return std::nullopt;
    std::vector<T> list;
    for (const auto& item : value) {
        auto converted = convert(item);
        // One bad item refuses the whole list, so [1, "a"] yields nothing, not a shortened list.
        // An empty array is a valid empty list.
        if (!converted)
            return std::nullopt;
        list.push_back(*converted);
    }
    return list;
}

std::optional<std::string> toString(const json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

// Takes "open" or {"handler": "open", "arg": 3}; the second gives the argument "3". An arg that is
// null, a list or an object refuses the entry.
std::optional<JsonBinder::HandlerName> toHandlerName(const json& value) {
    if (value.is_string())
        return JsonBinder::HandlerName{value.get<std::string>(), {}};
    if (!value.is_object() || !value.contains("handler") || !value["handler"].is_string())
        return std::nullopt;
    JsonBinder::HandlerName named{value["handler"].get<std::string>(), {}};
    if (auto arg = value.find("arg"); arg != value.end()) {
        // Strings are taken as they are, because dump would put quotes around them.
        if (arg->is_string()) {
            named.arg = arg->get<std::string>();
        } else if (arg->is_number() || arg->is_boolean()) {
            named.arg = arg->dump();  // fixed arguments reach handlers as text
        } else {
            return std::nullopt;
        }
    }
    return named;
}

}  // namespace

// fields is held by reference, as are the two views, so all three must outlive the binder.
JsonBinder::JsonBinder(const json& fields, View& carrier, View& fileRoot, Report report,
                       const View* virtualRoot)
    : fields_(fields),
      carrier_(carrier),
      fileRoot_(fileRoot),
      virtualRoot_(virtualRoot),
      report_(std::move(report)) {}

const json* JsonBinder::entry(std::string_view name, bool required) {
    // Recorded before the lookup, so a field whose value is null or mistyped is not listed as
    // undeclared as well.
    declared_.emplace(name);
    auto found = fields_.find(name);
    // An explicit null counts as absent: it keeps the default, or is reported when the field is
    // required.
    if (found == fields_.end() || found->is_null()) {
        if (required)
            fail(name, "required field is missing");
        return nullptr;
    }
    return &*found;
}

template <class T, class Convert>
void JsonBinder::read(std::string_view name, T& field, bool required, const char* expected,
                      Convert convert) {
    const json* given = entry(name, required);
    if (!given)
        return;
    if (auto converted = convert(*given)) {
        // The cast narrows the double from toNumber for float fields and changes nothing for the
        // types that already match.
        field = static_cast<T>(*converted);
    } else {
        fail(name, std::string("expected ") + expected + ", got " + JsonText::excerpt(*given));
    }
}

void JsonBinder::value(std::string_view name, bool& field, bool required) {
    read(name, field, required, "true or false", [](const json& v) -> std::optional<bool> {
        if (v.is_boolean())
            return v.get<bool>();
        return std::nullopt;
    });
}

void JsonBinder::value(std::string_view name, int& field, bool required) {
    read(name, field, required, "an integer", toInteger<int>);
}

void JsonBinder::value(std::string_view name, std::int64_t& field, bool required) {
    read(name, field, required, "an integer", toInteger<std::int64_t>);
}

void JsonBinder::value(std::string_view name, float& field, bool required) {
    read(name, field, required, "a number", toNumber);
}

void JsonBinder::value(std::string_view name, double& field, bool required) {
    read(name, field, required, "a number", toNumber);
}

void JsonBinder::value(std::string_view name, std::string& field, bool required) {
    read(name, field, required, "a string", toString);
}

void JsonBinder::value(std::string_view name, Color& field, bool required) {
    read(name, field, required, "a colour (\"#rrggbb\", \"#rrggbbaa\", a name or [r, g, b, a])",
         toColor);
}

void JsonBinder::value(std::string_view name, Vec2& field, bool required) {
    read(name, field, required, "[x, y]", toVec2);
}

// Items follow the single integer rule, so [1, 2.0] is accepted and [1, 2.5] leaves the field as
// it was.
void JsonBinder::value(std::string_view name, std::vector<int>& field, bool required) {
    read(name, field, required, "a list of integers",
         [](const json& v) { return toList<int>(v, toInteger<int>); });
}

void JsonBinder::value(std::string_view name, std::vector<std::string>& field, bool required) {
    read(name, field, required, "a list of strings",
         [](const json& v) { return toList<std::string>(v, toString); });
}

View* JsonBinder::resolvePath(std::string_view path, View& from, View& fileRoot,
                              const View* virtualRoot) {
    View* current = &from;
    // The slash is removed after switching the start, so "/" alone is the file root itself.
    if (!path.empty() && path.front() == '/') {
        current = &fileRoot;
        path.remove_prefix(1);
    }
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // The rest becomes empty after the last name, which ends the loop. From the carrier,
        // "../a" first takes ".." and keeps "a", then looks for "a" in the parent.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "a/b/" lead to the same view as "a/b".
        if (name.empty() || name == ".")
            continue;
        // Either step may give null, for instance ".." above the topmost view; the loop then stops
        // and the path does not resolve.
        current = name == ".." ? current->parent() : current->find(name);
    }
    // Only the end point is compared, so a path may pass through the virtual root: "../other" from
    // one root view can reach its sibling.
    return current == virtualRoot ? nullptr : current;
}

// Reports its own failures, so callers only need to skip a null result.
View* JsonBinder::resolve(std::string_view name, const json& path) {
    if (!path.is_string()) {
        fail(name, "expected a view path, got " + JsonText::excerpt(path));
        return nullptr;
    }
    const auto& text = path.get_ref<const std::string&>();
    View* found = resolvePath(text, carrier_, fileRoot_, virtualRoot_);
    if (!found)
        fail(name, "no view at " + JsonText::excerpt(path));
    return found;
}

void JsonBinder::view(std::string_view name, Ref<View>& field, bool required) {
    if (const json* given = entry(name, required)) {
        if (View* found = resolve(name, *given))
            field = found;
    }
}

void JsonBinder::views(std::string_view name, std::vector<Ref<View>>& field, bool required) {
    const json* given = entry(name, required);
    if (!given)
        return;
    if (!given->is_array()) {
        fail(name, "expected a list of view paths, got " + JsonText::excerpt(*given));
        return;
    }
    // Cleared only once the value is known to be a list, so a wrong type keeps the defaults. A
    // path that fails is reported and left out, so later views move up a place.
    field.clear();
    for (const auto& path : *given) {
        if (View* found = resolve(name, path))
            field.emplace_back(found);
    }
}

// The name is not put in declared_: offering a handler does not make a field of that name known.
void JsonBinder::handler(std::string_view name, Handler handler) {
    offered_.push_back({std::string(name), std::move(handler)});
}

void JsonBinder::handlers(std::string_view name, std::vector<BoundHandler>& field) {
    const json* given = entry(name, false);
    if (!given)
        return;
    // Keeps the address of the field, so the component's vector must stay where it is until the
    // loader has filled it.
    PendingHandlers pending{std::string(name), &field, {}};
    auto single = toHandlerName(*given);
    // A single name or object and an array exclude each other, so at most one of the two results
    // is set.
    auto list = given->is_array() ? toList<HandlerName>(*given, toHandlerName) : std::nullopt;
    if (single) {
        pending.names.push_back(*single);
    } else if (list) {
        pending.names = *list;
    } else {
        fail(name,
             "expected a handler name, {\"handler\": name, \"arg\": value} or a list of them, "
             "got " +
                 JsonText::excerpt(*given));
        return;
    }
    pending_.push_back(std::move(pending));
}

void JsonBinder::fail(std::string_view name, const std::string& why) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (report_)
        report_(name, why);
}

std::vector<std::string> JsonBinder::undeclaredFields() const {
    std::vector<std::string> unknown;
    for (const auto& [key, value] : fields_.items()) {
        // Keys starting with "//" are left out, so a file can carry notes under them without their
        // being reported.
        if (key != "type" && !key.starts_with("//") && !declared_.contains(key))
            unknown.push_back(key);
    }
    return unknown;
}
