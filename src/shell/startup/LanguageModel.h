#pragma once

#include <string>
#include <tuple>

// One row of a language table: a string id and its text in the six languages, in
// the table's column order.
struct LanguageModel {
    int Id = 0;
    std::string Vie;
    std::string Eng;
    std::string Por;
    std::string Ger;
    std::string Ita;
    std::string Esp;

    static constexpr auto Fields() {
        return std::make_tuple(&LanguageModel::Id, &LanguageModel::Vie, &LanguageModel::Eng,
                               &LanguageModel::Por, &LanguageModel::Ger, &LanguageModel::Ita,
                               &LanguageModel::Esp);
    }
};
