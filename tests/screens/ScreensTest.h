#pragma once
// The fixture of the end-of-level screens: a level played with the real clear pass and the
// real screens under the scene's UI root. Harvest builds put a real special on their cell and
// are logged with the time and the type; each clear pass logs the special it fires; each settle
// step its time. The map scene is an empty stand-in, so leaving the level can be seen.

#include <string>
#include <vector>

#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/LevelEndTest.h"
#include "level/MoveTest.h"
#include "level/ScreenServices.h"
#include "platform/AdsManager.h"
#include "platform/Platform.h"
#include "platform/TestAd.h"
#include "screens/LevelScreens.h"
#include "screens/ScreenComponents.h"
#include "specials/SpecialPieces.h"

namespace screens::test {

using level::ClearType;
using level::Element;
using level::GameControl;

struct Build {
    double time;
    int x, y;
    ClearType type;
};

struct HarvestSpecials : specials::SpecialPieces {
    engine::Engine* engine = nullptr;
    std::vector<Build> builds;
    // When each pass that fires a marked special ran, and whether that special was the first
    // of a top-down scan.
    struct Firing {
        double time;
        bool topmost;
    };
    std::vector<Firing> fired;
    // When each settle step ran.
    std::vector<double> settles;

    bool DoDuck(GameControl& gc) override {
        settles.push_back(engine->time.Now());
        return specials::SpecialPieces::DoDuck(gc);
    }
    void MakeCombine(GameControl& gc, int x, int y, ClearType type) override {
        builds.push_back({engine->time.Now(), x, y, type});
        gc.CreateSpecialAt(x, y, type);
    }
    void DoClear(GameControl& gc, bool flagDown) override {
        const Element* marked = nullptr;
        const Element* topmost = nullptr;
        for (int y = gc.Col_InMap - 1; y >= 0; --y)
            for (int x = 0; x < gc.Row_InMap; ++x)
                if (const Element* p = gc.Element_Arr[x][y].Get();
                    p && p->m_specialType != level::No_Clear) {
                    if (!topmost) topmost = p;
                    if (p->m_matching && !marked) marked = p;
                }
        if (marked) fired.push_back({engine->time.Now(), marked == topmost});
        specials::SpecialPieces::DoClear(gc, flagDown);
    }
};

struct ScreensTest : level::test::MoveTest {
    std::shared_ptr<HarvestSpecials> harvest = std::make_shared<HarvestSpecials>();
    std::shared_ptr<level::test::RecordingObstacles> obstacleCalls =
        std::make_shared<level::test::RecordingObstacles>(calls);
    int errors = 0;

    ScreensTest() {
        level::test::ResetEndGlobals();
        engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
            logs.emplace_back(text);
            if (level == engine::LogLevel::Error) ++errors;
        });
        platform::Platform::RegisterComponents(engine.components);
        RegisterScreenComponents(engine.components);
        LevelScreens::Install();
        harvest->engine = &engine;
        GameControl::SetSpecialServices(harvest);
        GameControl::SetObstacleServices(obstacleCalls);
        engine.scenes.Register("MainScene", [](engine::Scene&) {});
    }
    ~ScreensTest() override {
        level::ScreenServices::Install(nullptr);
        level::test::ResetEndGlobals();
        platform::Platform::ResetForTests();
    }

    double Now() const { return engine.time.Now(); }

    // A screen under the UI root, or null.
    engine::Node* Screen(const char* name) const {
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        return root ? root->Find(name) : nullptr;
    }
    template <class T>
    T* ScreenOf(const char* name) const {
        engine::Node* n = Screen(name);
        return n ? n->GetComponent<T>() : nullptr;
    }

    // A tap in the middle of the node.
    void Click(const engine::Node* n) {
        const engine::Vec3 p = n->WorldPosition();
        engine.events.PointerDown(0, {p.x, p.y});
        engine.events.PointerUp(0, {p.x, p.y});
    }

    // Runs frames until `done` holds, at most `seconds`; false when it never did.
    template <class Pred>
    bool RunUntil(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += engine::Engine::kStep) {
            if (done()) return true;
            engine.Frame(engine::Engine::kStep);
        }
        return done();
    }

    // The test ad network started and its first rewarded ad loaded (1 s by default).
    bool LoadAds() {
        platform::AdsManager::Instance().Init();
        engine.Run(1.2);
        return platform::AdsManager::Instance().HasRewardAd();
    }
    // The test ad on screen, or null.
    engine::Node* Ad() {
        engine::Node* canvas = engine.scenes.Persistent().Find(platform::TestAd::kCanvas);
        return canvas ? canvas->Find("TestAd") : nullptr;
    }
    // An overlay over the screens ("VideoLoad", the toast "GuidePanel"), or null.
    engine::Node* Overlay(const char* name) const {
        engine::Node* root = core::GameGlobals::UIRoot2.Get();
        return root ? root->Find(name) : nullptr;
    }

    // The level out of moves with its goal open: the banner now, the continue screen 1.7 s on.
    void LoseTheMoves() {
        gc->m_moveNum = 0;
        gc->CheckGameOver();
        engine.Run(1.75);
    }
};

}  // namespace screens::test
