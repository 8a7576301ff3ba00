#pragma once
// Rich text as the game writes it: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or a named colour
// ("<color=red>") up to the matching "</color>", nestable. Anything that does not parse as
// such a pair (a bad value, an unclosed or stray tag, other tags) is kept as plain text, so
// a broken string still shows every character.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A stretch of text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The runs of `text`; untagged text takes `base`. Adjacent runs of one colour are merged.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// "red", "yellow", "green", "white", ... (lower case); empty for an unknown name.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace engine
