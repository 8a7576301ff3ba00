#pragma once
// The fixture of the end-of-level tests of the level model: the move-cycle fixture with the
// screens replaced by a recorder (what opened, with the actions handed over), the specials'
// bring-ins and builds recorded too (a build puts a real special on the cell), and the run's
// globals the end of a level touches put back before and after each test.

#include <functional>
#include <string>
#include <vector>

#include "MoveTest.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "level/ScreenServices.h"

namespace level::test {

// GameGlobals the end of a level reads or writes, at their start values.
inline void ResetEndGlobals() {
    core::GameGlobals::ResetLevelFlags();
}

struct RecordingScreens : ScreenServices {
    explicit RecordingScreens(CallLog& log) : log(log) {}
    CallLog& log;
    ReviveActions actions;
    void OpenOutOfMove() override { log.push_back("OpenOutOfMove"); }
    void OpenFuhuoLayer(ReviveActions a, int bought, int videoUsed) override {
        actions = std::move(a);
        log.push_back("OpenFuhuoLayer(" + std::to_string(bought) + "," + std::to_string(videoUsed) +
                      ")");
    }
    void OpenLoseLayer(const std::vector<bool>& done) override {
        std::string flags;
        for (bool d : done)
            flags += d ? 'x' : '.';
        log.push_back("OpenLoseLayer(" + flags + ")");
    }
    void OpenWinLayer2() override { log.push_back("OpenWinLayer2"); }
};

// Bring-ins and builds: each logged; a build places a real special.
struct EndSpecials : RecordingSpecials {
    using RecordingSpecials::RecordingSpecials;
    BoxList InitBoxList(GameControl&) override {
        log.push_back("InitBoxList");
        return {};
    }
    void BringInRocket(GameControl&, BoxList&) override { log.push_back("BringInRocket"); }
    void BringInTNT(GameControl&, BoxList&) override { log.push_back("BringInTNT"); }
    void BringInLightball(GameControl&, BoxList&) override { log.push_back("BringInLightball"); }
    void ShowBookPieces(GameControl&, int, int, int count) override {
        log.push_back("ShowBookPieces(" + std::to_string(count) + ")");
    }
    void MakeCombine(GameControl& gc, int x, int y, ClearType type) override {
        log.push_back("MakeCombine(" + std::to_string(x) + "," + std::to_string(y) + ")");
        gc.CreateSpecialAt(x, y, type);
    }
};

struct LevelEndTest : MoveTest {
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(calls);
    std::shared_ptr<EndSpecials> endSpecials = std::make_shared<EndSpecials>(calls);

    LevelEndTest() {
        ResetEndGlobals();
        ScreenServices::Install(screens);
        GameControl::SetSpecialServices(endSpecials);
    }
    ~LevelEndTest() override {
        ScreenServices::Install(nullptr);
        ResetEndGlobals();
    }

    // The calls logged since the last look, and the log emptied.
    CallLog Take() {
        CallLog out;
        out.swap(calls);
        return out;
    }
    // Only the calls of these names, in order.
    CallLog Only(std::initializer_list<std::string_view> prefixes) const {
        CallLog out;
        for (const std::string& c : calls)
            for (std::string_view p : prefixes)
                if (c.rfind(p, 0) == 0) out.push_back(c);
        return out;
    }
};

}  // namespace level::test
