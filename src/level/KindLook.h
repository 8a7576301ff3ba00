#pragma once
// The still picture a kind piece shows (egg, vase, pig, ...) until its own look is built, and
// the type and level it starts with, for pieces placed by the level file and for new pieces.

#include "level/MapData.h"

namespace level {

struct KindLook {
    int type;            // -1: the object's type; -2: the object's specified count
    int level;           // -1: the object's level
    const char* sprite;  // null: not a kind piece
    bool levelSuffix;    // the sprite name ends in the level
};

// The look of a kind piece described as a level-file object (kind, type, level, specified).
KindLook LookOf(const ObjElement& o);

}  // namespace level
