#pragma once
// What the level controller asks of the special-pieces library: the clear pass that resolves
// every mark on the board, the combination of two swapped specials, the hits each cell still
// needs, grass, the in-level tools' effects, the pre-level bring-ins (also the bonus specials of a
// bought continue), and the specials and collection pieces of the end-of-level harvest. This base
// does nothing, so the level model runs (and is tested) on its own; the specials library installs
// its own at start-up with GameControl::SetSpecialServices.

#include <vector>

#include "engine/Object.h"
#include "level/Element.h"

namespace level {

class GameControl;

class SpecialServices {
public:
    virtual ~SpecialServices() = default;

    // One clear pass. `flagDown` lets it end in the closing step that starts the fall.
    virtual void DoClear(GameControl&, bool /*flagDown*/) {}

    // A swap of two specials, or of a light ball with a plain piece: true when it is played
    // as a combination, which then owns the rest of the move.
    virtual bool MatchSuper(GameControl&, Element* /*a*/, Element* /*b*/) { return false; }

    // Collects the chicks, monsters and spent jelly ducks that stand on exit cells; true when
    // anything was collected (the fill then runs again).
    virtual bool DoDuck(GameControl&) { return false; }

    // Recounts the hits every cell needs, at the start of each move.
    virtual void InitFlyTarget(GameControl&) {}

    // Grass: a cell to turn, the pending cells turned, a marked run through a grass cell.
    virtual void SetGrassBg(GameControl&, int /*x*/, int /*y*/) {}
    virtual void DoGrass(GameControl&) {}
    virtual void GrassX(GameControl&, int /*x*/, int /*y*/) {}
    virtual void GrassY(GameControl&, int /*x*/, int /*y*/) {}
    // One hit on a cell's floor.
    virtual void HitFloor(GameControl&, int /*x*/, int /*y*/) {}

    // Pre-level bring-ins, placed once the board is still.
    virtual bool HasRoomForBringIns(GameControl&) { return false; }
    virtual void BringInBoosters(GameControl&) {}

    // The candidates of a bring-in (free plain pieces, bottom row first), and one booster
    // placed on a piece taken from them at random.
    using BoxList = std::vector<engine::Ref<Element>>;
    virtual BoxList InitBoxList(GameControl&) { return {}; }
    virtual void BringInRocket(GameControl&, BoxList&) {}
    virtual void BringInTNT(GameControl&, BoxList&) {}
    virtual void BringInLightball(GameControl&, BoxList&) {}

    // An in-level tool (0 hammer, 1 glove, 2 cannon, 3 dice) played and applied at (x, y),
    // its steps after their delays; `hasGrass`: the level has a grass goal.
    virtual void ApplyTool(GameControl&, int /*tool*/, int /*x*/, int /*y*/, bool /*hasGrass*/) {}

    // Builds a special of the type on (x, y), replacing the piece Element_Arr held there.
    virtual void MakeCombine(GameControl&, int /*x*/, int /*y*/, ClearType) {}
    // The floating number of `count` collection-event pieces taken at (x, y).
    virtual void ShowBookPieces(GameControl&, int /*x*/, int /*y*/, int /*count*/) {}
};

}  // namespace level
