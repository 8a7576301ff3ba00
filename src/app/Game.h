#pragma once
// The game on an engine: every component type its templates name, its scenes, and the
// first scene to open.

#include <string>

#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "engine/Engine.h"

void RegisterGame(engine::Engine& engine);
// Connects the game's logger and reads the configuration tables; false, with `error`
// naming the table and the fault, when the game can't run.
bool BootGame(engine::Engine& engine, std::string& error);
// Writes what is waiting to be saved (focus loss, pause, quit).
void FlushGame();
// While the start scene is open, losing focus or quitting ends the analytics session and
// gaining focus starts a new one. Call them before FlushGame, which writes what they count.
void GameFocusChanged(bool focused);
void GameQuitting();
// Starts the embedded backend on a thread of its own, so that it opens its database while the
// window opens; StartGame then takes it, StopGame waits for it if the game never started.
// Optional: without it StartGame starts the backend.
void PrepareGame(engine::Engine& engine);
// Starts the embedded backend (or takes the prepared one) and opens the first scene: the start
// scene, or the level given with --level.
void StartGame(engine::Engine& engine, const AppOptions& options);
// Stops what StartGame started; the engine goes on to exist.
void StopGame();
// The answers the script host gives about the game.
GameProbes MakeGameProbes(engine::Engine& engine);
