#pragma once
// The game's command line.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::string dataDir;                    // --data-dir DIR
    std::vector<std::string> resourceDirs;  // --resources DIR (repeatable, searched first)
    std::optional<uint64_t> seed;           // --seed N
    std::optional<int> level;               // --level N
    std::string script;                     // --script FILE ("-" for standard input)
    // --bring rocket,tnt,lightball,video: the boosters chosen for the first level played, as
    // the level-start screen chooses them (0 Rocket, 1 TNT, 2 Lightball), and the video's.
    std::array<bool, 3> broughtBoosters{};
    bool boosterByVideo = false;
    std::optional<int> winStreak;                // --win-streak N (0 to 3), written to the save
    int windowWidth = 720, windowHeight = 1280;  // --window WxH
    bool editor = false;  // --editor: open the level editor instead of the game
    // --first-frame: show the first frame, print how long after the program's start it was
    // shown, and quit (start-up time; window runs only).
    bool firstFrame = false;
    bool help = false;
};

// Fills `out` from argv; false with `error` set for an unknown option or a bad value.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);

extern const char* const kUsage;

// The seed of this run's generator: --seed, which replays a game exactly, or else one drawn
// from the device's entropy and the clock, so that no two runs deal the same boards.
uint64_t RunSeed(const AppOptions& options);
