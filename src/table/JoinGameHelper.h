#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"

class IPlayer;

// Carries what the lobby chose into the table scenes: the coins taken to the poker cash
// table and the chosen tournament. An app-wide manager: the values stay until
// overwritten, across scene changes.
//
// Scenes are changed through the shell's game manager, which sits above this layer: the
// application installs it with SetSceneLoader. Without one, a join logs an error and
// stays where it is.
class JoinGameHelper : public MonoSingleton<JoinGameHelper> {
  public:
    using SceneLoader = std::function<void(const std::string& sceneName)>;
    using DialogOpener = std::function<void(const std::string& dialogPath)>;
    static constexpr const char* kWheelDialogPath = "Games/MiniGame/LuckySpin/LuckySpin";

    static void SetSceneLoader(SceneLoader loader);
    // Dialogs open through the game manager too; the mini games install it.
    static void SetDialogOpener(DialogOpener opener);

    // Loads the poker table, which takes moneyJoin from the wallet as it opens.
    void OnJoinPoker();
    void OnJoinSlotFruit();
    // Opens the lucky wheel's dialog over the current scene.
    void OnJoinWheel();
    void OnJoinGame() {}
    void OnJoinGame(int) {}
    void OnLeaveGame() {}

    // A seat kept for other screens; read back as the table's player type.
    void setUser(Behaviour* player) { user = player; }
    template <class Player = IPlayer>
    Player* getUser() const {
        return dynamic_cast<Player*>(user.get());
    }

    Ref<Behaviour> user;
    // Coins for the poker cash table; 0 until a buy-in is chosen.
    std::int64_t moneyJoin = 0;
    // The tournament configuration the tournament lobby chose; empty until then.
    std::any tournament;

  private:
    void load(const std::string& sceneName);

    static inline SceneLoader sceneLoader_;
    static inline DialogOpener dialogOpener_;
};
