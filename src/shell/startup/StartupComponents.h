#pragma once

// Registers the strings, ticker, dropdown, settings, rating, start-up and lobby
// components, and the app-wide managers the start-up scene holds, under the names
// scene and template files use. Safe to call more than once.
class StartupComponents {
  public:
    static void Register();
};
