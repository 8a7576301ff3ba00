#pragma once
// The game in a window: opens it, plugs the window's sound, font and screenshots into the
// engine and the script host, starts the game and runs it until the window closes, or runs
// a script's steps between frames. It lives in the window module (match3-window.so), which
// the program loads only for a window run; the module's one entry is kRunWindowSymbol.

#include <iosfwd>

#include "app/Options.h"
#include "engine/Engine.h"

// The program's exit code: 2 when no window can be opened. `script` is the opened --script, or
// null to play by hand.
int RunWindow(engine::Engine& engine, const AppOptions& options, std::istream* script);

// The module's entry, RunWindow under a name dlsym finds.
inline constexpr const char* kWindowModule = "match3-window.so";
inline constexpr const char* kRunWindowSymbol = "match3_run_window";
using RunWindowEntry = int (*)(engine::Engine*, const AppOptions*, std::istream*);
extern "C" int match3_run_window(engine::Engine* engine, const AppOptions* options,
                                 std::istream* script);
