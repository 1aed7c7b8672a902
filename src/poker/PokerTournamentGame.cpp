/*
 * Runs a poker scene as a tournament on top of PokerGame. OnInit picks the config, and
 * PlayerJoinGame then builds the TournamentTable in rules on the scene's table, enters the player
 * and the bots in its roster and seats them. From then on the start and end hooks of each hand,
 * together with the check for broke players, pass between the base scene and those rules. Until
 * PlayerJoinGame has run, rules is null and the methods that need it return early. Once the main
 * player is ranked, playerFinished keeps further hands from starting.
 */
#include "poker/PokerTournamentGame.h"

#include "account/UserProfile.h"
#include "base/RuleLog.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "poker/PokerMainPlayer.h"
#include "poker/PokerPlayer.h"
#include "poker/TournamentConfigs.h"
#include "poker/TournamentRank.h"
#include "poker/TournamentWin.h"
#include "poker/rules/TournamentBlinds.h"
#include "shell/frame/GameManager.h"
#include "shell/frame/SoundManager.h"
#include "table/BotManager.h"
#include "table/JoinGameHelper.h"

void PokerTournamentGame::bind(Binder& binder) {
    PokerGame::bind(binder);
    binder.component("txtNextBlind", txtNextBlind);
    binder.handler("ClickShowRank", [this](const std::string&) { ClickShowRank(); });
}

TournamentConfig PokerTournamentGame::chosenTournament() {
    if (JoinGameHelper* join = JoinGameHelper::Instance()) {
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, so a missing choice falls through to the configured list.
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
    TournamentConfig fallback;
    fallback.cityName = "Tournament";
    // Five players means the user plus four bots, because JoinBot counts from 1.
    fallback.players = 5;
    fallback.minBet = 100;
    fallback.stackStart = 10000;
    return fallback;
}

void PokerTournamentGame::OnInit() {
    rules.reset();
    playerFinished = false;
    // Chosen before the base OnInit runs, so CalculatorRoom and GetMoneyBot already answer from
    // the new config if the base asks.
    tournamentConfig = chosenTournament();
    PokerGame::OnInit();
}

std::int64_t PokerTournamentGame::CalculatorRoom() {
    return tournamentConfig.minBet;
}

std::int64_t PokerTournamentGame::GetMoneyBot() {
    return tournamentConfig.stackStart;
}

void PokerTournamentGame::PlayerJoinGame() {
    PokerTable* table = getTable();
    if (!table)
        return;
    rules = std::make_unique<TournamentTable>(tournamentConfig, *table);
    rules->open();
    // Comes after open(), so the labels show the stakes as they stand once the tournament is open.
    UpdateBlind();
    if (UserProfile* profile = UserProfile::Instance()) {
        TournamentRoster::Entrant user{profile->getUserId(), profile->getNickname(),
                                       std::stoi(profile->getAvartar()),
                                       tournamentConfig.stackStart};
        rules->roster().add(user);
        join(user, true);
    }
    JoinBot(true);
}

void PokerTournamentGame::JoinBot(bool isStartGame) {
    BotManager* roster = BotManager::Instance();
    if (!roster || !rules)
        return;
    // Starts at 1 because the player takes one of the config's places. A bot the roster refuses is
    // skipped without another draw, so the field can end up smaller than tournamentConfig.players.
    for (int i = 1; i < tournamentConfig.players; ++i) {
        UserModel bot = roster->GetRandomBot();
        TournamentRoster::Entrant entrant{bot.id, bot.nickname, bot.avartar,
                                          tournamentConfig.stackStart};
        if (!rules->roster().add(entrant))
            continue;
        join(entrant, isStartGame);
    }
}

// Seats an entrant with the chips of his roster entry, not with the config's starting stack, so
// one who is seated later brings what the roster holds for him.
void PokerTournamentGame::join(const TournamentRoster::Entrant& entrant, bool isStartGame) {
    OnPlayerJoinTable(entrant.id, entrant.nickname, std::to_string(entrant.avartar), entrant.money,
                      isStartGame);
}

void PokerTournamentGame::OnRandomBot(int count) {
    if (!rules)
        return;
    for (int i = rules->seatsToOffer(count); i > 0; --i) {
        const TournamentRoster::Entrant* next = rules->nextToSeat(seatedCount());
        if (!next)
            return;
        // join() returns nothing, so a refused seat is noticed by comparing the seated count
        // before and after: 3 and still 3 ends the loop.
        const int before = seatedCount();
        join(*next, false);
        if (seatedCount() == before)
            return;  // no seat would take him
    }
}

void PokerTournamentGame::UpdateBlind() {
    const PokerLogic* logic = GetLogic();
    if (!logic)
        return;
    if (txtBlind)
        txtBlind->setText(TournamentBlinds::currentLine(logic->minStake, logic->maxStake));
    if (txtNextBlind)
        txtNextBlind->setText(TournamentBlinds::nextLine(logic->minStake));
}

void PokerTournamentGame::OnStartGame() {
    if (!playerFinished)
        PokerGame::OnStartGame();
}

// Keeps the same order as PokerHandDriver::endHand: the other matches are played first, then the
// base ends this hand, and only then are the seated chips copied to the roster and the blinds
// raised.
void PokerTournamentGame::OnEndGame() {
    if (rules)
        rules->FakeTournamentOtherMatch(Engine::current().random());
    PokerGame::OnEndGame();
    if (!rules)
        return;
    rules->syncSeatedChips();
    rules->riseBlinds();
}

// Asks the rules who is out and who has won, and acts on the verdict. The returned 0 is the same
// on every path and says nothing about the outcome.
float PokerTournamentGame::OnCheckPlayerCanPlayIngame() {
    if (!rules)
        return 0;
    const TournamentTable::Verdict verdict = rules->OnCheckPlayerCanPlayIngame();
    for (int id : verdict.unknown)
        RuleLog::error(std::string(kMissingIdLog) + " " + std::to_string(id));
    for (const TournamentTable::Verdict::Out& out : verdict.out) {
        // The Ref holds the seat across OnPlayerLeaveTable, because OnWinTournament still needs it
        // afterwards for the nickname and the result.
        Ref<PokerPlayer> seat(getPlayerByID<PokerPlayer>(out.id));
        OnPlayerLeaveTable(out.id);
        OnWinTournament(seat.get(), out.rank);
    }
    // A winnerId of -1 means the tournament goes on; a winner gets rank 0, the first place.
    if (verdict.winnerId != -1)
        OnWinTournament(getPlayerByID<PokerPlayer>(verdict.winnerId), 0);
    return 0;
}

void PokerTournamentGame::OnWinTournament(PokerPlayer* seat, int rank) {
    if (!seat)
        return;
    RuleLog::error("WIN TOURNAMENT: " + seat->getNickname() + ", RANK " + std::to_string(rank));
    seat->OnWinTournament(tournamentConfig, rank);
    // The plain seat's leaving: the player's own would offer the leave dialog as well.
    seat->PokerPlayer::OnFakeLeaveTable(nullptr);
    // Bots stop here: the finished flag and the result dialog are for the main player alone.
    if (!dynamic_cast<PokerMainPlayer*>(seat))
        return;
    // Set before the manager is looked up, so no further hand starts even when the dialog can't be
    // shown.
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
    if (SoundManager* sound = SoundManager::Instance())
        sound->OnPlaySound("BT");
    GameManager* manager = GameManager::Instance();
    if (!manager || !rules)
        return;
    if (auto* rank = manager->OnShowDialog<TournamentRank>(TournamentRank::kPath))
        rank->ParseRank(rules->roster().standings());
}
