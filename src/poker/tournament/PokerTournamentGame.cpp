/*
 * Runs a tournament on top of the ordinary poker game by overriding its hooks. Initialising picks
 * the tournament, and joining then builds the rules around the table and hands them to the hand
 * driver, which plays by them. Seats end in two ways, by elimination through unseat or as the
 * winner at a hand's end, and both meet in OnWinTournament. Once that has run for the player's own
 * seat, no further hand starts here.
 */
#include "poker/tournament/PokerTournamentGame.h"

#include "account/UserProfile.h"
#include "base/RuleLog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "poker/rules/TournamentBlinds.h"
#include "poker/table/PokerMainPlayer.h"
#include "poker/table/PokerPlayer.h"
#include "poker/tournament/TournamentConfigs.h"
#include "poker/tournament/TournamentRank.h"
#include "poker/tournament/TournamentWin.h"
#include "shell/frame/GameManager.h"
#include "table/BotManager.h"
#include "table/JoinGameHelper.h"

void PokerTournamentGame::bind(Binder& binder) {
    PokerGame::bind(binder);
    binder.component("txtNextBlind", txtNextBlind);
    binder.handler("ClickShowRank", [this](const std::string&) { ClickShowRank(); });
}

TournamentConfig PokerTournamentGame::chosenTournament() {
    // The pointer form of any_cast gives null when nothing, or something of another type, was
    // stored, so opening without a room falls through to the packaged list.
    if (JoinGameHelper* join = JoinGameHelper::Instance()) {
        if (const auto* chosen = std::any_cast<TournamentConfig>(&join->tournament))
            return *chosen;
    }
    TournamentConfigs* configs = TournamentConfigs::Instance();
    if (configs && !configs->tournaments.empty()) {
        Log::info("Tournament: opened without a room; playing {}",
                  configs->tournaments.front().cityName);
        return configs->tournaments.front();
    }
    Log::error("Tournament: no tournament to play");
    // Last resort when the list is empty or absent: enough values for a five-seat table with a
    // small blind of 100 and stacks of 10000, which is 100 small blinds.
    TournamentConfig fallback;
    fallback.cityName = "Tournament";
    fallback.players = 5;
    fallback.minBet = 100;
    fallback.stackStart = 10000;
    return fallback;
}

void PokerTournamentGame::OnInit() {
    rules.reset();
    playerFinished = false;
    // Chosen before the base class initialises, because overrides such as CalculatorRoom and
    // historyTableName answer from this config.
    tournamentConfig = chosenTournament();
    PokerGame::OnInit();
}

std::int64_t PokerTournamentGame::CalculatorRoom() {
    return tournamentConfig.minBet;
}

void PokerTournamentGame::PlayerJoinGame() {
    PokerTable* table = getTable();
    PokerHandDriver* driver = handDriver();
    UserProfile* profile = UserProfile::Instance();
    if (!table || !driver || !profile)
        return;
    // The rules are created and opened before the driver gets them. It receives a plain pointer
    // while this object keeps ownership, so the rules must outlive the driver's use of them.
    rules = std::make_unique<TournamentTable>(tournamentConfig, *table);
    rules->open();
    driver->playTournament(rules.get());
    UpdateBlind();
    // The profile holds the avatar as text, and std::stoi needs that text to begin with a number.
    driver->seatTournament({profile->getUserId(), profile->getNickname(),
                            std::stoi(profile->getAvartar()), tournamentConfig.stackStart});
    startWhenSeated();
}

TournamentRoster::Entrant PokerTournamentGame::newEntrant(int) {
    BotManager* roster = BotManager::Instance();
    if (!roster)
        return {};
    // Names are unique in the whole field, not just at this table.
    std::vector<std::string> field;
    // Before the rules exist there is no field to compare with, so no name is excluded.
    if (rules) {
        for (const TournamentRoster::Entrant& entrant : rules->roster().entrants())
            field.push_back(entrant.nickname);
    }
    UserModel bot = roster->GetRandomBot(field);
    return {bot.id, bot.nickname, bot.avartar, tournamentConfig.stackStart};
}

bool PokerTournamentGame::seatEntrant(const TournamentRoster::Entrant& entrant) {
    return joined(entrant.id, entrant.nickname, entrant.avartar, entrant.money);
}

void PokerTournamentGame::UpdateBlind() {
    const PokerLogic* logic = GetLogic();
    if (!logic)
        return;
    if (txtBlind)
        txtBlind->setText(TournamentBlinds::currentLine(logic->minStake, logic->maxStake));
    // The next blinds follow from the current small blind alone.
    if (txtNextBlind)
        txtNextBlind->setText(TournamentBlinds::nextLine(logic->minStake));
}

void PokerTournamentGame::OnStartGame() {
    if (!playerFinished)
        PokerGame::OnStartGame();
}

void PokerTournamentGame::unseat(int id, int rank) {
    // Looked up before the base class takes the player off the table, since the id may no longer
    // lead to the seat afterwards; the reference is then used to show the rank.
    Ref<PokerPlayer> seat(getPlayerByID<PokerPlayer>(id));
    PokerGame::OnPlayerLeaveTable(id);
    OnWinTournament(seat.get(), rank);
}

void PokerTournamentGame::showHandEnd(const PokerHandDriver::HandEnd& end) {
    for (int id : end.unknown)
        RuleLog::error(std::string(kMissingIdLog) + " " + std::to_string(id));
    // An id of -1 means the tournament goes on. Ranks count from 0, so the winner gets 0.
    if (end.winnerId != -1)
        OnWinTournament(getPlayerByID<PokerPlayer>(end.winnerId), 0);
}

void PokerTournamentGame::OnWinTournament(PokerPlayer* seat, int rank) {
    if (!seat)
        return;
    RuleLog::error("WIN TOURNAMENT: " + seat->getNickname() + ", RANK " + std::to_string(rank));
    seat->OnWinTournament(tournamentConfig, rank);
    // The plain seat's leaving: the player's own would offer the leave dialog as well.
    seat->PokerPlayer::OnFakeLeaveTable(nullptr);
    // Other seats are finished here; the rest concerns the player's own result.
    if (!dynamic_cast<PokerMainPlayer*>(seat))
        return;
    // Set before the dialog is tried, so that hands stop even if it cannot be opened.
    playerFinished = true;
    GameManager* manager = GameManager::Instance();
    if (!manager)
        return;
    if (auto* result = manager->OnShowDialog<TournamentWin>(TournamentWin::kPath))
        result->OnWinTournament(tournamentConfig, rank);
}

int PokerTournamentGame::GetWinRank(int id) const {
    return rules ? rules->roster().GetWinRank(id) : 0;
}

void PokerTournamentGame::ClickShowRank() {
    host().playSound("BT");
    GameManager* manager = GameManager::Instance();
    // Standings come from the rules, so there is nothing to show until the player has joined.
    if (!manager || !rules)
        return;
    if (auto* rank = manager->OnShowDialog<TournamentRank>(TournamentRank::kPath))
        rank->ParseRank(rules->roster().standings());
}
