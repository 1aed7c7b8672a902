#pragma once

// Makes the blackjack table's components known to scene and template files.
class BlackJackComponents {
  public:
    static void Register();
};
