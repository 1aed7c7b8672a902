#pragma once

// Makes the lobby's tiles, their category filter and the news strip known to scene
// files.
class LobbyComponents {
  public:
    static void Register();
};
