#pragma once

// Makes the lobby's tiles, their category filter, the news strip and the install-app
// dialog known to scene files.
class LobbyComponents {
  public:
    static void Register();
};
