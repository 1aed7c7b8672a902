#pragma once

// Registers the missions' components and the lobby's way to the poker table (the buy-in
// dialog and JoinGameHelper), and gives JoinGameHelper the game manager's scene change.
class MissionComponents {
  public:
    static void Register();
};
