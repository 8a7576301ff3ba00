#pragma once
// The special-pieces library as the level controller sees it: the level's SpecialServices
// filled in with this library's operations. Install() puts it in place; the app calls it once
// at start-up, before a level scene opens.

#include "level/SpecialServices.h"

namespace specials {

class SpecialPieces : public level::SpecialServices {
public:
    static void Install();

    void DoClear(level::GameControl& gc, bool flagDown) override;
    bool MatchSuper(level::GameControl& gc, level::Element* a, level::Element* b) override;
    bool DoDuck(level::GameControl& gc) override;
    void InitFlyTarget(level::GameControl& gc) override;
    void MakeCombine(level::GameControl& gc, int x, int y, level::ClearType type) override;
    void ShowBookPieces(level::GameControl& gc, int x, int y, int count) override;
    void SetGrassBg(level::GameControl& gc, int x, int y) override;
    void DoGrass(level::GameControl& gc) override;
    void GrassX(level::GameControl& gc, int x, int y) override;
    void GrassY(level::GameControl& gc, int x, int y) override;
    void HitFloor(level::GameControl& gc, int x, int y) override;
    bool HasRoomForBringIns(level::GameControl& gc) override;
    void BringInBoosters(level::GameControl& gc) override;
    BoxList InitBoxList(level::GameControl& gc) override;
    void BringInRocket(level::GameControl& gc, BoxList& list) override;
    void BringInTNT(level::GameControl& gc, BoxList& list) override;
    void BringInLightball(level::GameControl& gc, BoxList& list) override;
    void ApplyTool(level::GameControl& gc, int tool, int x, int y, bool hasGrass) override;
};

}  // namespace specials
