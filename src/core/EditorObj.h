#pragma once
// The level editor's record of one placed object on a cell of one layer; saved into the level
// file as an object element with the same x, y, kind, type, level and specified text.

#include <string>

#include "engine/Node.h"

namespace core {

struct EditorObj {
    engine::NodeRef view;  // shown on the editor's grid cell; destroyed when the cell changes
    int x = 0;             // column
    int y = 0;             // row
    int kind = 0;
    int type = 0;
    int level = 0;  // strength
    std::string specified;
    std::string sprite;  // the picture it was placed with, under "element/"
    std::string label;   // the specified text shown on its picture, when there is one
};

}  // namespace core
