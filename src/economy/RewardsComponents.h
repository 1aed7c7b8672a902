#pragma once

// Registers the reward dialogs, the shop and the free-coin tile under the names scene
// and template files use, and hands the lobby and the start-up their part of the
// economy. Safe to call more than once.
class RewardsComponents {
  public:
    static void Register();
};
