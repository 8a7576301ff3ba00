/*
 * Drives the loading overlay through its entry, exit and scaling paths, with time stepped by Play
 * and scene loads completed by Frames. Each test makes the overlay from its real template and
 * watches the CanvasGroup alpha, the scene manager and the overlay's own lifetime. Short steps on
 * both sides of a moment pin down when a load or callback starts.
 */
#include "core/LoadingLayer.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "engine/ui/CanvasGroup.h"

namespace core::test {
namespace {

struct LoadingLayerTest : ScreenTest {
    LoadingLayer* Create() {
        engine::Node* n = Instantiate("UI/layer/LoadingLayer");
        return n ? n->GetComponent<LoadingLayer>() : nullptr;
    }
    float Alpha(LoadingLayer* l) { return l->node().GetComponent<engine::CanvasGroup>()->alpha; }
};

TEST_F(LoadingLayerTest, NarrowScreensScaleTheThreeChildren) {
    // The width is the same in both cases, so the scale follows the height: 1920 / 2400 = 0.8 on
    // the taller screen, and 1 at 1080 x 1920.
    for (auto [w, h, s] : {std::tuple{1080, 2400, 0.8f}, std::tuple{1080, 1920, 1.f}}) {
        engine.screen.SetSize(w, h);
        LoadingLayer* l = Create();
        ASSERT_NE(l, nullptr);
        EXPECT_FLOAT_EQ(l->m_scale, s) << w << " x " << h;
        for (const char* child : {"quan", "color", "loading"})
            EXPECT_EQ(l->node().Find(child)->localScale, engine::Vec3::All(s)) << child;
        l->node().Destroy();
    }
}

TEST_F(LoadingLayerTest, EnterMainLogsInAboveLevelTwentyThenFadesInAndLoadsTheMap) {
    for (int level : {20, 21}) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine.scenes.Load("GameScene");
        GameGlobals::CurrentLevel = level;
        int logins = 0;
        // Starts at a value no alpha takes, so the check below can pass only if the login callback
        // has recorded one.
        float alphaAtLogin = -1;
        LoadingLayer* l = Create();
        TeamsLink::ContinueNet = [&] {
            ++logins;
            alphaAtLogin = Alpha(l);
        };
        l->EnterMain();
        EXPECT_EQ(logins, level > 20 ? 1 : 0);
        if (logins) {
            EXPECT_FLOAT_EQ(alphaAtLogin, 1) << "the login starts before the fade";
        }
        EXPECT_FLOAT_EQ(Alpha(l), 0);
        Play(0.2);
        EXPECT_FLOAT_EQ(Alpha(l), 1);
        // At 0.28 s the overlay is opaque but no load has begun; at 0.31 s it has. The scene must
        // not change before the fade has covered it.
        Play(0.08);
        EXPECT_FALSE(engine.scenes.IsLoading());
        Play(0.03);
        EXPECT_TRUE(engine.scenes.IsLoading());
        Frames(engine::SceneManager::kAsyncFrames + 1);
        EXPECT_EQ(engine.scenes.ActiveName(), "MainScene");
    }
}

TEST_F(LoadingLayerTest, EnterGamePreloadsTheBundlesAndLoadsTheLevelHalfASecondLater) {
    LoadingLayer* l = Create();
    l->EnterGame();
    EXPECT_TRUE(engine.Resources().IsBundleLoaded("effect"));
    EXPECT_TRUE(engine.Resources().IsBundleLoaded("element_prefabs"));
    // The bundles are ready as soon as EnterGame returns, while the scene load waits: not yet at
    // 0.48 s, begun at 0.51 s.
    Play(0.3);
    EXPECT_FLOAT_EQ(Alpha(l), 1);
    Play(0.18);
    EXPECT_FALSE(engine.scenes.IsLoading());
    Play(0.03);
    EXPECT_TRUE(engine.scenes.IsLoading());
    Frames(engine::SceneManager::kAsyncFrames + 1);
    EXPECT_EQ(engine.scenes.ActiveName(), "GameScene");
}

TEST_F(LoadingLayerTest, HideFlashesOpaqueFadesOutAndThenRunsTheAction) {
    LoadingLayer* l = Create();
    engine::Ref<LoadingLayer> ref(l);
    // Hide has to set the alpha to 1 itself, so the test starts from a transparent overlay.
    l->node().GetComponent<engine::CanvasGroup>()->alpha = 0;
    bool ran = false;
    l->Hide([&] {
        ran = true;
        EXPECT_FALSE(ref.Alive()) << "the overlay is on its way out first";
    });
    EXPECT_FLOAT_EQ(Alpha(l), 1);
    Play(0.1);
    EXPECT_FLOAT_EQ(Alpha(l), 1);
    // The action has not run at 0.38 s and has run by 0.41 s. The Ref lets the callback ask about
    // the overlay without touching a dying object.
    Play(0.28);
    EXPECT_FALSE(ran);
    Play(0.03);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ref);

    LoadingLayer* plain = Create();
    engine::Ref<LoadingLayer> plainRef(plain);
    plain->Hide();
    Play(0.45);
    EXPECT_FALSE(plainRef);
}

}  // namespace
}  // namespace core::test
