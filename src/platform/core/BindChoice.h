#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Binder.h"

// Binds an enumeration written as a word in files ("center", "radial360"): the field
// keeps its value when the file does not give it, and a word not in the list is
// reported and ignored.
template <class E>
void bindChoice(Binder& binder, std::string_view field, E& value,
                std::initializer_list<std::pair<std::string_view, E>> names) {
    std::string word;
    for (const auto& [name, choice] : names) {
        if (choice == value)
            word = name;
    }
    std::string given = word;
    binder.value(field, given);
    if (given == word)
        return;
    for (const auto& [name, choice] : names) {
        if (name == given) {
            value = choice;
            return;
        }
    }
    std::string expected;
    for (const auto& [name, choice] : names)
        expected += (expected.empty() ? "" : ", ") + std::string(name);
    binder.fail(field, "unknown value '" + given + "' (one of " + expected + ")");
}
