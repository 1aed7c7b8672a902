/*
 * Writes a five-seat card table scene as JSON into a temporary folder and runs an engine on it, so
 * that table tests can seat players and read back what happened. SetUp registers the component
 * types and writes the scene but creates no engine. A test may add more files first and then calls
 * start(), which creates the engine, loads the scene and runs one frame. The accessors and join()
 * reach into the loaded scene, so they need start() to have run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/BuiltinComponents.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"
#include "table/ICardGame.h"
#include "table/TableComponents.h"

// A table and a seat that count what the framework asks of them.
class CountingTable : public ICardGame {
  public:
    void OnFinishDealCard() override { ++finishedDeals; }
    void OnStartGame() override {
        // The base call keeps the table's own start running; the count goes up once it has
        // returned.
        ICardGame::OnStartGame();
        ++starts;
    }
    int finishedDeals = 0;
    int starts = 0;
};

class CountingSeat : public IPlayer {
  public:
    void OnCompleteCardMove() override { ++cardsArrived; }
    int cardsArrived = 0;
};

// An engine over a resource folder of the test's own, holding a table scene: an
// ICardGame on "Table" with five seats "Table/Hub0".."Hub4" (hub 0 the player's),
// each with a seat panel, an anchor and a chat bubble, a waiting view and a dealer
// point.
class TableTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = SceneHarness::kFrame;

    void SetUp() override {
        registerBuiltinComponents();
        TableComponents::Register();
        // Added after the table's own registration, under the type names used in the scene,
        // because game() and hub() need the counting classes behind those names: hub() casts by
        // reference and throws std::bad_cast on a plain IPlayer.
        ComponentRegistry::instance().add<CountingTable>("ICardGame");
        ComponentRegistry::instance().add<CountingSeat>("IPlayer");
        Log::connectRuleLog();
        std::string hubs;
        std::string hubList;
        for (int i = 0; i < 5; ++i) {
            std::string name = "Hub" + std::to_string(i);
            // Each hub begins with a comma because it follows the waiting view in the children
            // array, while hubList puts commas only between names. Hub 3 lands at x 450.
            hubs += R"(,{"name": ")" + name + R"(", "position": [)" + std::to_string(i * 150) +
                    R"(, 0], "components": [{"type": "IPlayer", "panelJoin": "Panel",
                  "panelLeave": "Leave", "chat": "Panel"}],
                "children": [{"name": "Leave", "position": [0, -300]},
                  {"name": "Panel", "active": false,
                   "components": [{"type": "IChat", "panel": "Bubble", "txtMessage": "Bubble",
                                   "imgEmoji": "Emoji"}],
                   "children": [{"name": "Bubble", "active": false,
                                 "components": [{"type": "Text"}]},
                                {"name": "Emoji", "active": false,
                                 "components": [{"type": "Image"}]}]}]})";
            hubList += std::string(i ? "," : "") + "\"" + name + "\"";
        }
        resources.write("Scenes/Table.json",
                        R"({"views": [{"name": "Table", "fill": true,
            "components": [{"type": "ICardGame", "hubs": [)" +
                            hubList + R"(], "waitingGame": "Waiting"}],
            "children": [{"name": "Dealer", "position": [0, 200]},
              {"name": "Waiting", "components": [{"type": "IWaitingGame", "panel": "Panel"}],
               "children": [{"name": "Panel"}]})" +
                            hubs + "]}]}");
    }
    // The engine goes first, while the harness bound to it, the log capture and the resource
    // folder still exist.
    void TearDown() override { engine.reset(); }

    void withCardBack() { resources.write("Games/Cards/card bg.json", R"({"size": [70, 98]})"); }
    void start() {
        EngineConfig config;
        config.resourceDir = resources.path().string();
        config.seed = 5;
        engine = std::make_unique<Engine>(std::move(config));
        engine->scenes().loadNow("Table");
        step();
    }
    void step(int frames = 1) { harness.step(frames); }
    void advance(double seconds) { harness.advance(seconds); }

    CountingTable& game() { return *engine->sceneRoot().getComponentInChildren<CountingTable>(); }
    CountingSeat& hub(int index) { return dynamic_cast<CountingSeat&>(*game().hubs.at(index)); }
    // The player's own id: the profile's, 0 for a fresh profile.
    static constexpr int kHuman = 0;
    // (hub index, seat number) of every occupied hub, in hub order.
    std::vector<std::pair<int, int>> seating() {
        std::vector<std::pair<int, int>> seats;
        for (int i = 0; i < 5; ++i) {
            if (!hub(i).isFree())
                seats.emplace_back(i, hub(i).getSlot());
        }
        return seats;
    }
    // Only the id and the start flag vary: join(7) brings a player named "P7" with the same
    // remaining arguments every time.
    void join(int id, bool isStartGame = false) {
        std::string name = "P";
        name += std::to_string(id);
        game().OnPlayerJoinTable(id, name, "1", 1000, isStartGame);
    }
    View* find(const std::string& path) { return harness.find(path); }

    TempFolder resources;
    LogCapture log;
    std::unique_ptr<Engine> engine;
    // Bound while engine is still null, so it has to refer to the pointer itself to reach the
    // engine that start() puts there later.
    SceneHarness harness{engine};
};
