#pragma once
// What the level controller asks of the special-pieces library: the clear pass that resolves
// every mark on the board, the combination of two swapped specials, the hits each cell still
// needs, grass and the pre-level bring-ins. This base does nothing, so the level model runs
// (and is tested) on its own; the specials library installs its own at start-up with
// GameControl::SetSpecialServices.

namespace level {

class Element;
class GameControl;

class SpecialServices {
public:
    virtual ~SpecialServices() = default;

    // One clear pass. `flagDown` lets it end in the closing step that starts the fall.
    virtual void DoClear(GameControl&, bool /*flagDown*/) {}

    // A swap of two specials, or of a light ball with a plain piece: true when it is played
    // as a combination, which then owns the rest of the move.
    virtual bool MatchSuper(GameControl&, Element* /*a*/, Element* /*b*/) { return false; }

    // Recounts the hits every cell needs, at the start of each move.
    virtual void InitFlyTarget(GameControl&) {}

    // Grass: a cell to turn, the pending cells turned, a marked run through a grass cell.
    virtual void SetGrassBg(GameControl&, int /*x*/, int /*y*/) {}
    virtual void DoGrass(GameControl&) {}
    virtual void GrassX(GameControl&, int /*x*/, int /*y*/) {}
    virtual void GrassY(GameControl&, int /*x*/, int /*y*/) {}

    // Pre-level bring-ins, placed once the board is still.
    virtual bool HasRoomForBringIns(GameControl&) { return false; }
    virtual void BringInBoosters(GameControl&) {}
};

}  // namespace level
