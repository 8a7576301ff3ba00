#pragma once
// Sprites by name. A sprite is a PNG under resources/ when one exists; otherwise a drawn
// placeholder (a shape, a colour and a short label) chosen so that every named sprite shows
// something that tells it apart from the others.

#include <filesystem>
#include <map>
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
    // from "<dir>/sprites.json" where present.
    explicit SpriteAtlas(std::vector<std::filesystem::path> dirs = {});

    // Always answers: an unknown name gets a placeholder made from its name.
    const SpriteInfo& Get(const std::string& name);
    // Sets or replaces how a sprite is drawn (tests, generated art).
    void Define(SpriteInfo info);

private:
    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, SpriteInfo> cache_;
};

}  // namespace engine
