// Sound, music and vibration: switched on the map's settings page and by the level's gear fan,
// stored, and read by both places.
#include <gtest/gtest.h>

#include "MapScreensTest.h"
#include "core/AudioManager.h"
#include "core/AudioPlayer.h"
#include "core/Singleton.h"
#include "screens/SettingCtrl.h"
#include "screens/SettingPage.h"

namespace screens::test {
namespace {

// Switches sound, music and vibration through the map's settings page and the level's gear fan,
// then checks the audio manager, the stored preferences and the sprites. Both screens work on the
// one AudioManager, which loads its flags from the preferences, so a change made in one place
// shows in the other and after a restart. The fixture starts a music player in the scene so that
// muting has something to stop. Handlers are mostly called directly, and Play lets the animations
// run before positions are checked. The gear's own opening, locking and folding is covered at the
// end.
struct SettingsTest : MapScreensTest {
    core::AudioPlayer* music = nullptr;

    SettingsTest() {
        // The scene's music: the player on its object "Audio".
        engine::Node* audio = engine.scenes.Active()->CreateNode("Audio");
        music = audio->AddComponent<core::AudioPlayer>();
        // The clip is written before the player is started on it. Looping keeps it playing however
        // long a test runs, so IsPlaying turns false only when something stops it.
        WriteClips({"bgm"});
        music->clip = "bgm";
        music->loop = true;
        music->Play();
    }
    SettingPage* OpenPage() {
        engine::Node* n = Instantiate(SettingPage::kTemplate);
        // One frame lets the new page's components start before a test uses them.
        Frames(1);
        return n ? n->GetComponent<SettingPage>() : nullptr;
    }
    SettingCtrl* OpenGear() {
        engine::Node* n = Instantiate(SettingCtrl::kTemplate);
        Frames(1);
        return n ? n->GetComponent<SettingCtrl>() : nullptr;
    }
    static std::string Sprite(const engine::Node* n) {
        auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
};

// One switch of the page, with its click handler and manager flag as member pointers, so a single
// test body serves all three.
struct SwitchCase {
    const char* name;
    const char* key;
    void (SettingPage::*click)();
    bool core::AudioManager::*on;
    // Index of the switch in the page's `btnbgImage`.
    size_t track;
    bool plays;  // the button sound
};

class PageSwitches : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PageSwitches, FlipTheManagerAndTheStoredSettingAndSlideTheKnob) {
    const SwitchCase& c = GetParam();
    SettingPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    engine::Node* button = page->btnbgImage[c.track].Get();
    // The knob is found by position, as the button's third child; reordering the template's
    // children would break this.
    engine::Node* knob = button->Child(2);
    EXPECT_FLOAT_EQ(knob->localPosition.x, SettingPage::kKnobOn);
    // The count so far, because only a sound played by the click itself matters.
    const int played = Played("button");

    (page->*c.click)();
    auto& audio = core::AudioManager::Instance();
    EXPECT_FALSE(audio.*c.on);
    // The fallback is the opposite of the expected value, here and after the second click, so a
    // setting that was not stored at all fails the check.
    EXPECT_EQ(engine.prefs.GetInt(c.key, 1), 0);
    EXPECT_EQ(Sprite(button), "ui/switch_off");
    EXPECT_EQ(Sprite(knob), "ui/switch_knob_off");
    // The sprites change at once, but the knob needs this time to slide to its end position.
    Play(0.25);
    EXPECT_FLOAT_EQ(knob->localPosition.x, SettingPage::kKnobOff);
    // Turning sound off must still be heard, although a manager with sound off refuses to play, so
    // the click has to sound before the flag flips. The music switch stays silent.
    EXPECT_EQ(Played("button") > played, c.plays);

    (page->*c.click)();
    EXPECT_TRUE(audio.*c.on);
    EXPECT_EQ(engine.prefs.GetInt(c.key, 0), 1);
    Play(0.25);
    EXPECT_FLOAT_EQ(knob->localPosition.x, SettingPage::kKnobOn);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PageSwitches,
    ::testing::Values(SwitchCase{"Music", "is_music", &SettingPage::OnMusicClick,
                                 &core::AudioManager::musicOn, 0, false},
                      SwitchCase{"Sound", "is_sound", &SettingPage::OnSoundClick,
                                 &core::AudioManager::soundOn, 1, true},
                      SwitchCase{"Vibration", "is_hint", &SettingPage::OnHintClick,
                                 &core::AudioManager::hintOn, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, MusicStopsAndResumesAtOnce) {
    SettingPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(music->IsPlaying());
    page->OnMusicClick();
    EXPECT_FALSE(music->IsPlaying());
    // No frame runs between the click and the check, so the player must react within the handler.
    page->OnMusicClick();
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SettingsTest, ASwitchTurnedOffOnTheMapShowsOffInTheLevelAndAfterARestart) {
    SettingPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->OnSoundClick();
    page->OnMusicClick();
    // Opened after the clicks, so its buttons must take their first look from the manager's
    // current flags. Vibration was left alone and has to show as on.
    SettingCtrl* gear = OpenGear();
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(Sprite(&gear->m_soundBtn->node()), "ui/btn_sound_off");
    EXPECT_EQ(Sprite(&gear->m_musicBtn->node()), "ui/btn_music_off");
    EXPECT_EQ(Sprite(&gear->m_hitBtn->node()), "ui/btn_hint_on");

    // A new run reads the stored settings.
    core::ResetSingletonsForTests();
    EXPECT_FALSE(core::AudioManager::Instance().soundOn);
    EXPECT_FALSE(core::AudioManager::Instance().musicOn);
    EXPECT_TRUE(core::AudioManager::Instance().hintOn);
    EXPECT_FALSE(core::AudioManager::Instance().PlaySound("button"));

    gear->OnHitClick();
    EXPECT_EQ(engine.prefs.GetInt("is_hint", 1), 0);
    EXPECT_EQ(Sprite(&gear->m_hitBtn->node()), "ui/btn_hint_off");
}

TEST_F(SettingsTest, TheGearOpensOnceForTwoQuickTapsAndFoldsAway) {
    SettingCtrl* gear = OpenGear();
    ASSERT_NE(gear, nullptr);
    gear->SettingClick();
    Play(0.2);
    gear->SettingClick();  // within 0.5 s: ignored
    EXPECT_TRUE(gear->open);
    // With the 0.2 seconds before the second tap this makes 0.6, past the 0.5 second lock. Had
    // that tap counted, the fan would be folding by now.
    Play(0.4);
    EXPECT_FALSE(gear->locked);
    EXPECT_TRUE(gear->m_quitBtn->node().ActiveSelf());
    EXPECT_NEAR(gear->m_quitBtn->node().localPosition.x, 0, 1e-3);
    EXPECT_TRUE(gear->m_blackLayer->node().ActiveSelf());
    // The gear button moves under the canvas root while the fan is open and must return to its own
    // parent once it has folded.
    EXPECT_EQ(gear->m_settingBtn->node().Parent(), gear->m_canvasRoot.Get());

    gear->OnBlackLayerClick();
    EXPECT_FALSE(gear->open);
    // `open` falls at once, but the buttons and the black layer are hidden only when the folding
    // has ended.
    Play(0.5);
    EXPECT_FALSE(gear->m_soundBtn->node().ActiveSelf());
    EXPECT_FALSE(gear->m_blackLayer->node().ActiveSelf());
    EXPECT_EQ(gear->m_settingBtn->node().Parent(), gear->m_parentRoot.Get());
    EXPECT_FALSE(gear->locked);
}

TEST_F(SettingsTest, QuitFoldsTheFanAndOpensTheQuitWarningInOneTap) {
    SettingCtrl* gear = OpenGear();
    ASSERT_NE(gear, nullptr);
    gear->SettingClick();
    // Waits out the lock so that the quit tap meets a fully open fan.
    Play(0.6);
    gear->OnQuitClick();
    EXPECT_FALSE(gear->open);
    // Checked without running a frame: unlike a tap on the black layer, quitting hides that layer
    // immediately, and the warning is already under the canvas root.
    EXPECT_FALSE(gear->m_blackLayer->node().ActiveSelf());
    EXPECT_NE(gear->m_canvasRoot->Find("QuitLayer"), nullptr);
}

}  // namespace
}  // namespace screens::test
