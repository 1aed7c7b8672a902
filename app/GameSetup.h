#pragma once

class Engine;
struct AppOptions;

// What the game adds to a fresh engine before its first scene loads.

// Registers every behaviour the game's scenes and templates name, so that they can
// be built from JSON. Safe to call more than once.
void registerGameBehaviours(const AppOptions& options);

// Installs this platform's phone services (ads, back-end, notifications) for the
// engine's lifetime. A service left out is simply absent; the game plays on.
void installPhoneServices(Engine& engine, const AppOptions& options);
