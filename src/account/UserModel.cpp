/*
 * Builds a plain player record, changes its coins and converts it to and from JSON under one
 * shared set of keys.
 */
#include "account/UserModel.h"

#include <utility>

#include "account/JsonFields.h"
#include "base/MoneyArithmetic.h"

// Id and level start at 1 here, while a default-constructed record leaves both at 0.
UserModel::UserModel(std::string nickname, int avartar, std::int64_t money)
    : UserModel(1, std::move(nickname), avartar, money, 1) {}

UserModel::UserModel(int id, std::string nickname, int avartar, std::int64_t money, int level)
    : id(id), nickname(std::move(nickname)), avartar(avartar), money(money), level(level) {}

void UserModel::AddMoney(std::int64_t m) {
    money = MoneyArithmetic::add(money, m);
    // A negative m can take the sum below zero: 100 coins and m of -150 give -50, stored as 0.
    if (money <= 0)
        money = 0;
}

nlohmann::ordered_json UserModel::toJson() const {
    nlohmann::ordered_json json;
    json["id"] = id;
    json["nickname"] = nickname;
    json["avartar"] = avartar;
    json["money"] = money;
    json["level"] = level;
    return json;
}

void UserModel::readJson(const JsonFields& fields) {
    fields.read("id", id);
    fields.read("nickname", nickname);
    fields.read("avartar", avartar);
    fields.read("money", money);
    fields.read("level", level);
}
