#pragma once

// Registers the poker table's components with the names scene and template files use,
// and connects the card tables to the application frame's sound and money texts.
class PokerComponents {
  public:
    static void Register();
};
