#pragma once
// The game on an engine: every component type its templates name, its scenes, and the
// first scene to open.

#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "engine/Engine.h"

void RegisterGame(engine::Engine& engine);
// Opens the first scene: the start scene, or the level given with --level.
void StartGame(engine::Engine& engine, const AppOptions& options);
// The answers the script host gives about the game.
GameProbes MakeGameProbes(engine::Engine& engine);
