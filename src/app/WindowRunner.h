#pragma once
// The game in a window: opens it, plugs the window's sound, font and screenshots into the
// engine and the script host, starts the game and runs it until the window closes, or runs
// a script's steps between frames. Only window builds have it.

#include <iosfwd>

#include "app/Options.h"
#include "engine/Engine.h"

// The program's exit code: 2 when no window can be opened. `script` is the opened --script, or
// null to play by hand.
int RunWindow(engine::Engine& engine, const AppOptions& options, std::istream* script);
