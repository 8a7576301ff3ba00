#pragma once
// Sprites by name. A sprite is a PNG under resources/ when one exists; otherwise a drawn
// placeholder (a shape, a colour and a short label) chosen so that every named sprite shows
// something that tells it apart from the others.
//
// Placeholders follow the rules of "sprites.json" in the resource folders (its "_comment"
// lists the sprite names the game uses): an exact name first, then the first pattern that
// matches ('*' stands for any run of characters), then a fallback that takes its colour from
// a hash of the name and its label from the name's first letters.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class SpriteShape { Rect, RoundRect, Circle, Diamond, Triangle, Star, Hexagon, Heart };

struct SpriteInfo {
    std::string name;
    std::filesystem::path png;  // empty when drawn as a placeholder
    SpriteShape shape = SpriteShape::RoundRect;
    Color color = Color::White();
    std::string label;  // a few letters drawn on the placeholder
    Vec2 size{80, 80};  // natural size in reference units
};

class SpriteAtlas {
public:
    // Looks for "<dir>/<name>.png" in each folder, in order, and reads placeholder rules
    // from "<dir>/sprites.json" where present (earlier folders' rules win).
    explicit SpriteAtlas(std::vector<std::filesystem::path> dirs = {});

    // Always answers: an unknown name gets a placeholder made from its name.
    const SpriteInfo& Get(const std::string& name);
    // Sets or replaces how a sprite is drawn (tests, generated art).
    void Define(SpriteInfo info);

private:
    // What a rule sets; unset parts come from the fallback.
    struct Look {
        std::optional<SpriteShape> shape;
        std::optional<Color> color;
        std::optional<std::string> label;
        std::optional<Vec2> size;
    };
    struct Pattern {
        std::string match;
        Look look;
    };

    void ReadRules(const std::filesystem::path& file);
    SpriteInfo Make(const std::string& name) const;

    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, SpriteInfo> cache_;
    std::map<std::string, Look> exact_;
    std::vector<Pattern> patterns_;
    std::optional<Look> fallback_;
};

}  // namespace engine
