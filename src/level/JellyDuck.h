#pragma once
// The jelly duck: a big piece over 2 x 2 cells (kind 10001) that loses its five levels to
// hits, one picture each, and leaves the board through an exit cell once it has none left.
// (m_row, m_col) is its top-left cell; it fills that cell, the one to its right and the two
// below them in Element_Arr. A tap makes it bounce.

#include <string>
#include <vector>

#include "engine/ui/PointerHandlers.h"
#include "level/Element.h"

namespace level {

class GameControl;

class JellyDuck : public Element, public engine::IPointerClickHandler {
public:
    std::vector<std::string> sprites;  // by level 0 to 5
    bool m_bouncing = false;           // the tap bounce runs; taps are ignored

    // `number`: how many ducks the level placed before this one.
    void Init(int x, int y, int number);
    // The wobble and the picture of the current level; nothing below level 0.
    void SetLevel();
    void OnPointerClick(engine::PointerEvent& e) override;

    void Fields(engine::FieldBinder& b) override;
};

// The file's jelly duck with its top-left cell at (x, y): made from "JellyDuck" of the bundle
// "element_prefabs" under the obstacle root and entered into its four cells. Null when the
// template is missing or the four cells do not lie on the board.
JellyDuck* PlaceJellyDuck(GameControl& gc, int x, int y, int number);

}  // namespace level
