#pragma once

// Registers the tournament's components: its table and lobby dialogs.
class TournamentComponents {
  public:
    static void Register();
};
