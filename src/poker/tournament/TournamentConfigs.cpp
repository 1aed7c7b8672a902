/*
 * Turns the packaged JSON document into checked tournament records. Parsing is all or nothing: the
 * first bad record throws an Error that names it, and no partial list comes out. Init and problems
 * both go through parse, so the resource check and the running game accept exactly the same
 * documents; one logs the message and the other returns it.
 */
#include "poker/tournament/TournamentConfigs.h"

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "poker/rules/TournamentBlinds.h"

namespace {

// Reads one required field and turns both failures, absence and a wrong type, into an Error that
// starts with the record's label. The JSON library converts between kinds of number, so 2.5 read
// as an int passes as 2.
template <class T>
T field(const nlohmann::json& record, const char* name, const std::string& where) {
    const auto found = record.find(name);
    if (found == record.end())
        throw TournamentConfigs::Error(where + ": no \"" + name + "\"");
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw TournamentConfigs::Error(where + ": \"" + name + "\" has the wrong type");
    }
}

TournamentConfig parseRecord(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object())
        throw TournamentConfigs::Error(where + " is not an object");
    TournamentConfig config;
    config.id = field<int>(record, "id", where);
    config.city = field<std::string>(record, "city", where);
    config.cityName = field<std::string>(record, "cityName", where);
    config.ticket = field<std::int64_t>(record, "ticket", where);
    config.players = field<int>(record, "players", where);
    config.minBet = field<std::int64_t>(record, "minBet", where);
    config.stackStart = field<std::int64_t>(record, "stackStart", where);
    config.totalMatch = field<int>(record, "totalMatch", where);
    config.rewards = field<std::vector<std::int64_t>>(record, "rewards", where);
    // A ticket of 0 is allowed, which makes a free tournament; the other three need a positive
    // minimum.
    if (config.players < 2 || config.minBet < 1 || config.stackStart < 1 || config.ticket < 0)
        throw TournamentConfigs::Error(where +
                                       ": players, minBet, stackStart or ticket out of range");
    // The blinds rise along the stake table: a small blind off it would fall back to
    // the lowest stake after the first hand.
    if (!TournamentBlinds::isStake(config.minBet))
        throw TournamentConfigs::Error(where + ": minBet " + std::to_string(config.minBet) +
                                       " is not one of the stakes");
    if (config.rewards.size() < 3)
        throw TournamentConfigs::Error(where + ": fewer than three rewards");
    return config;
}

}  // namespace

std::vector<TournamentConfig> TournamentConfigs::parse(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("tournaments") ||
        !document["tournaments"].is_array())
        throw Error("no \"tournaments\" list");
    std::vector<TournamentConfig> list;
    const nlohmann::json& records = document["tournaments"];
    // Records are labelled from 0, so a second record without a ticket reports: tournament 1: no
    // "ticket".
    for (std::size_t i = 0; i < records.size(); ++i)
        list.push_back(parseRecord(records[i], "tournament " + std::to_string(i)));
    return list;
}

std::vector<std::string> TournamentConfigs::problems(Resources& resources) {
    auto document = resources.json(PATH);
    if (!document)
        return {std::string(PATH) + ": missing or not JSON"};
    try {
        // Only the exception matters here and the parsed list is dropped. Parsing stops at the
        // first fault, so at most one problem is returned.
        parse(*document);
    } catch (const Error& error) {
        return {std::string(PATH) + ": " + error.what()};
    }
    return {};
}

void TournamentConfigs::Init() {
    tournaments.clear();
    auto document = Engine::current().resources().json(PATH);
    if (!document)
        return;
    try {
        // The assignment happens only after parse succeeds, so a failure leaves the list empty as
        // cleared above.
        tournaments = parse(*document);
    } catch (const Error& error) {
        Log::error("Tournaments: {} cannot be used: {}", PATH, error.what());
    }
}
