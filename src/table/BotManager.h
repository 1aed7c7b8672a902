#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/UserModel.h"
#include "platform/core/MonoSingleton.h"
#include "table/BotData.h"
#include "table/NameList.h"

// The roster the card tables draw their computer opponents from.
class BotManager : public MonoSingleton<BotManager> {
  public:
    static constexpr const char* PATH_BOT_DATA = "Users/BotData";
    static constexpr const char* PATH_NAMES = "Users/names";

    // Reads the packaged records and names, once at start. A missing, empty or
    // malformed resource leaves its list empty; entries of the wrong shape are logged
    // and skipped, the others kept.
    void LoadData();

    // Draws of a name that is taken before one is numbered instead ("Linh 2").
    static constexpr int kNameDraws = 50;

    // A fresh bot: random id and avatar (1 to 9), a random name none of `taken` has (the
    // names already at the table or in the tournament), 100 coins, level 1.
    UserModel GetRandomBot(const std::vector<std::string>& taken = {});
    // A packaged name, or "Player_" and a random number when there are none.
    std::string GetRandomName();
    // A random name none of `taken` has: drawn again a few times, then numbered.
    std::string GetUnusedName(const std::vector<std::string>& taken);

    ::BotData BotData;
    NameList nameLists;
    std::map<int, UserModel> bots;

  private:
    // The resource's JSON object; null (logged) when it is missing, empty or not an
    // object.
    static std::shared_ptr<const nlohmann::json> loadObject(const std::string& path);
    static void readBots(const nlohmann::json& object, ::BotData& into);
    static void readNames(const nlohmann::json& object, NameList& into);
};
