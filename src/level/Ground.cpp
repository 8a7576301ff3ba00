/*
 * Turns a tile's code into a picture and a transform: the last digit picks the sprite, the tens
 * digit a rotation and mirroring from a fixed table.
 */
#include "level/Ground.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace level {

namespace {

struct Orientation {
    float rotation;
    float scaleX, scaleY;
};
constexpr Orientation kOrientations[10] = {
    {0, 1, 1},    {0, -1, 1},  {0, 1, -1}, {0, -1, -1}, {-90, 1, 1},
    {-90, -1, 1}, {90, -1, 1}, {90, 1, 1}, {0, 1, 1},   {0, 1, 1},
};

}  // namespace

// `type` is set in code: a template's "type" key names the component.
void Ground::Fields(engine::FieldBinder& b) {
    b("groundSps", groundSps);
}

void Ground::Init() {
    engine::Node& n = node();
    // Starting from a neutral transform lets a tile be drawn again with another code without
    // keeping its old turn.
    n.localRotation = {};
    n.localScale = engine::Vec3::One();
    // Code 53 gives sprite 3 and entry 5: rotated by -90 and mirrored in x.
    const int index = type % 10, turn = type / 10;
    if (auto* img = n.GetComponent<engine::Image>()) {
        img->sprite = index >= 0 && index < static_cast<int>(groundSps.size()) ? groundSps[index]
                                                                               : std::string{};
    }
    if (turn < 0 || turn > 9) return;
    const Orientation& o = kOrientations[turn];
    n.localRotation.z = o.rotation;
    n.localScale = {o.scaleX, o.scaleY, 1};
}

}  // namespace level
