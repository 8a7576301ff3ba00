#pragma once
// Making kind pieces. The level file's entries (kind, type, level, specified) and the
// spawner's items both come here, so a kind is the same object wherever it is made: the
// piece template for the kinds drawn as still pictures, a named template of the bundle
// "element_prefabs" for the animated ones, each set up by its own Init.

#include "level/MapData.h"

namespace engine {
class ComponentRegistry;
}

namespace level {

class Element;
class GameControl;

// The kind piece the entry describes on (x, y), placed and entered into Element_Arr; null
// for a kind this table does not make (0 and specials are made elsewhere) or a missing template.
Element* CreateKindPiece(GameControl& gc, int x, int y, const ObjElement& o);

// The kinds' components, by the names their templates use.
void RegisterKindComponents(engine::ComponentRegistry& registry);

}  // namespace level
