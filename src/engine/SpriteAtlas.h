#pragma once
// Sprites by name. A sprite is our own SVG drawing, "art/<name>.svg" in a resource folder,
// rasterised by the window at the size it is shown; or a PNG, "<name>.png", where one is
// authored; otherwise a shape drawn from a rule. Only file names are looked up here: nothing
// is read or decoded, so headless runs never load art.
//
// Rules come from "sprites.json" in the resource folders: an exact name first, then the first
// pattern that matches ('*' stands for any run of characters), and give a shape its natural
// size. A drawing's natural size and the border that keeps its width when a panel or button is
// stretched come from "art/sizes.json", which the script that writes the drawings writes too.
// A name with neither art nor a rule is missing: it is logged once and drawn as a neutral
// shape, never with letters of its name.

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
    std::filesystem::path svg;  // our drawing, when there is one
    std::filesystem::path png;  // an authored bitmap, when there is one and no drawing
    SpriteShape shape = SpriteShape::RoundRect;
    Color color = Color::White();
    std::string label;     // text a rule asks to write on its shape; the game's rules set none
    Vec2 size{80, 80};     // natural size in reference units
    float slice = 0;       // border in units kept unstretched when the sprite is drawn larger
    bool missing = false;  // neither art nor a rule: the neutral shape

    bool HasArt() const { return !svg.empty() || !png.empty(); }
};

class SpriteAtlas {
public:
    // Looks for "<dir>/art/<name>.svg", then "<dir>/<name>.png", in each folder in order, and
    // reads rules from "<dir>/sprites.json" where present (earlier folders' rules win).
    explicit SpriteAtlas(std::vector<std::filesystem::path> dirs = {});

    // Always answers; a missing name is logged the first time it is asked for.
    const SpriteInfo& Get(const std::string& name);
    // Whether `name` has art or a rule, without logging.
    bool Covered(const std::string& name) const;
    // Sets or replaces how a sprite is drawn (tests, generated art).
    void Define(SpriteInfo info);

private:
    // What a rule sets; unset parts come from the fallback.
    struct Look {
        std::optional<SpriteShape> shape;
        std::optional<Color> color;
        std::optional<std::string> label;
        std::optional<Vec2> size;
        std::optional<float> slice;
    };
    struct Pattern {
        std::string match;
        Look look;
    };

    void ReadRules(const std::filesystem::path& file);
    void ReadArtSizes(const std::filesystem::path& file);
    const Look* RuleFor(const std::string& name) const;
    SpriteInfo Make(const std::string& name) const;

    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, SpriteInfo> cache_;
    std::map<std::string, Look> exact_;
    std::vector<Pattern> patterns_;
    std::optional<Look> fallback_;
    // Natural size and border of each drawing, from "art/sizes.json" (scripts/make-art).
    std::map<std::string, std::pair<Vec2, float>> artSizes_;
};

}  // namespace engine
