/*
 * Maps an entry's kind, and for vases and birds its type as well, to a fixed starting type, level
 * and picture name; it is a pure lookup that touches no board state.
 */
#include "level/KindLook.h"

#include "level/Element.h"

namespace level {

KindLook LookOf(const ObjElement& o) {
    switch (o.kind) {
        case ElementKind::egg:
            return {10, 1, "element/Dogclaw", false};
        case ElementKind::vase:
            // Type 1 vases keep the entry's own level: an entry at level 2 returns -1 here, so
            // level 2 also becomes the ending of the sprite name.
            if (o.type == 1) return {1, -1, "element/Amphora", true};
            return {3, 2, "element/Shell", true};
        case ElementKind::bird:
            if (o.type == 1) return {1, -1, "element/item_chick", false};
            return {2, -1, "element/monster", false};
        case ElementKind::pig:
            return {0, -1, "element/bear", true};
        case ElementKind::pearl:
            return {-1, 3, "element/RingBox", false};
        case ElementKind::flower:
            return {-1, 2, "element/FlowerPot", false};
        case ElementKind::rock:
            return {-1, 2, "element/rock_1", false};
        case ElementKind::bowtie:
            return {-1, 1, "element/OvenElement", false};
        case ElementKind::bag:
            return {-2, 3, "element/PropsBag", false};
        case ElementKind::Lantern:
            return {-1, 2, "element/Lantern", false};
        case ElementKind::pizzaBox:
            return {-1, 4, "element/PizzaBox", false};
        case ElementKind::honeyBottle:
            return {1, 2, "element/BottleHoneyLevel2", false};
        default:
            // The null sprite marks the kind as outside this table, so callers must test it before
            // using the name.
            return {0, 0, nullptr, false};
    }
}

}  // namespace level
