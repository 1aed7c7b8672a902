#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class JsonFields;

// A plain player record: the bots and the tournament entrants.
struct UserModel {
    UserModel() = default;
    UserModel(std::string nickname, int avartar, std::int64_t money);
    UserModel(int id, std::string nickname, int avartar, std::int64_t money, int level);

    int id = 0;
    std::string nickname;
    int avartar = 0;
    std::int64_t money = 0;
    int level = 0;

    // Adds m; a result of 0 or below becomes 0.
    void AddMoney(std::int64_t m);

    nlohmann::ordered_json toJson() const;
    void readJson(const JsonFields& fields);

    bool operator==(const UserModel&) const = default;
};
