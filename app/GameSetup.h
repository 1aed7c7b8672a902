#pragma once

#include <string>

class Engine;
struct AppOptions;

// What the game adds to a fresh engine before its first scene loads.

// Registers every behaviour the game's scenes and templates name, so that they can
// be built from JSON. Safe to call more than once.
void registerGameBehaviours(const AppOptions& options);

// Installs this platform's phone services (ads, back-end, notifications) for the
// engine's lifetime. A service left out is simply absent; the game plays on.
void installPhoneServices(Engine& engine, const AppOptions& options);

// Packaged data: a resources folder next to the installed executable, else the
// source tree's, which development builds read directly.
std::string gameResourceDir();

// Everything the game's scenes and templates name, made known to the engine.
void prepareGame(Engine& engine, const AppOptions& options);

// prepareGame, then the scene options.scene names, loaded at once.
void startGame(Engine& engine, const AppOptions& options);
