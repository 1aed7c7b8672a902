/*
 * Loads the packaged bot records and nicknames from JSON resources and makes up bot players on
 * request. LoadData sends each resource through loadObject for the checks on the whole text and
 * then through its reader, which checks entry by entry. GetRandomBot uses only the name list, by
 * way of GetUnusedName and GetRandomName; the loaded records play no part in it.
 */
#include "table/BotManager.h"

#include <algorithm>
#include <limits>

#include "account/JsonFields.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

// The member `name` of the object when it is an array; logged otherwise.
const nlohmann::json* arrayMember(const nlohmann::json& object, const std::string& path,
                                  const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        Log::error("BotManager: {} has no array \"{}\"", path, name);
        return nullptr;
    }
    // Points into object, so it is valid only while the caller keeps the JSON alive.
    return &*it;
}

// The game's generator; a generator of its own only when there is no engine.
Random& gameRandom() {
    static Random fallback;
    return Engine::hasCurrent() ? Engine::current().random() : fallback;
}

}  // namespace

void BotManager::LoadData() {
    // Both lists are cleared first, so a second load replaces the entries instead of doubling
    // them, and a resource that cannot be used does not stop the other.
    BotData = {};
    nameLists = {};
    if (auto object = loadObject(PATH_BOT_DATA))
        readBots(*object, BotData);
    if (auto object = loadObject(PATH_NAMES))
        readNames(*object, nameLists);
}

std::shared_ptr<const nlohmann::json> BotManager::loadObject(const std::string& path) {
    if (!Engine::hasCurrent())
        return nullptr;
    Resources& resources = Engine::current().resources();
    // Resources logs a missing file with its path.
    std::optional<std::string> text = resources.text(path);
    if (!text)
        return nullptr;
    // Blank text is caught before parsing, so it gets a warning of its own rather than a parse
    // error.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        Log::warning("BotManager: {} is empty", path);
        return nullptr;
    }
    auto json = resources.json(path);  // logs malformed text with its path
    if (json && !json->is_object()) {
        Log::error("BotManager: {} is not a JSON object", path);
        return nullptr;
    }
    return json;
}

void BotManager::readBots(const nlohmann::json& object, ::BotData& into) {
    const nlohmann::json* data = arrayMember(object, PATH_BOT_DATA, "data");
    if (!data)
        return;
    for (size_t i = 0; i < data->size(); ++i) {
        const nlohmann::json& entry = (*data)[i];
        if (!entry.is_object()) {
            Log::error("BotManager: {} data[{}] is not an object; skipped", PATH_BOT_DATA, i);
            continue;
        }
        UserModel bot;
        bot.readJson(JsonFields(entry, PATH_BOT_DATA, "data[" + std::to_string(i) + "]"));
        into.data.push_back(std::move(bot));
    }
}

void BotManager::readNames(const nlohmann::json& object, NameList& into) {
    const nlohmann::json* names = arrayMember(object, PATH_NAMES, "names");
    if (!names)
        return;
    for (size_t i = 0; i < names->size(); ++i) {
        const nlohmann::json& entry = (*names)[i];
        if (!entry.is_string()) {
            Log::error("BotManager: {} names[{}] is not a string; skipped", PATH_NAMES, i);
            continue;
        }
        into.names.push_back(entry.get<std::string>());
    }
}

UserModel BotManager::GetRandomBot(const std::vector<std::string>& taken) {
    const int id = gameRandom().range(2, std::numeric_limits<int>::max());
    std::string nickname = GetUnusedName(taken);
    // range leaves out its upper bound, as the index draw in GetRandomName relies on: range(1, 10)
    // gives 1 to 9.
    const int avartar = gameRandom().range(1, 10);
    return UserModel(id, std::move(nickname), avartar, 100, 1);
}

std::string BotManager::GetUnusedName(const std::vector<std::string>& taken) {
    const auto isTaken = [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    std::string name = GetRandomName();
    // The draw above counts as the first, so at most 50 names are drawn.
    for (int draw = 1; draw < kNameDraws && isTaken(name); ++draw)
        name = GetRandomName();
    // More players than names: the name is numbered.
    const std::string drawn = name;
    // Each number is added to the drawn name, not to the last try: with "Linh" and "Linh 2" taken
    // the result is "Linh 3". The loop ends because taken is finite and every number gives a new
    // name.
    for (int number = 2; isTaken(name); ++number)
        name = drawn + " " + std::to_string(number);
    return name;
}

std::string BotManager::GetRandomName() {
    const auto& names = nameLists.names;
    if (!names.empty())
        return names[static_cast<size_t>(gameRandom().range(0, static_cast<int>(names.size())))];
    return "Player_" + std::to_string(gameRandom().range(std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
}
