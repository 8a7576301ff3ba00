// The launch order of the platform SDKs, the bridge's forwarding, vibration, and the
// social-login button.
#include <gtest/gtest.h>

#include "FakeAds.h"
#include "PlatformTest.h"
#include "core/AudioManager.h"
#include "core/PlatformLink.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AdsManager.h"
#include "platform/PlatformSdks.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/SdkBridge.h"
#include "platform/SocialLoginButton.h"
#include "platform/TestSocialSdk.h"
#include "platform/TextOutline.h"

namespace platform::test {
namespace {

// Every SDK the bridge starts, writing what it is asked into one list.
struct Journal {
    // One list for all the SDKs, so that the order between them can be checked and not just the
    // calls to each.
    std::vector<std::string> calls;
};

// Records the start and drops the callback, so this ad SDK never reports that it has started. It
// holds the journal by reference, so the journal must outlive any call made on it.
struct JournalAds final : AdNetwork {
    Journal& j;
    explicit JournalAds(Journal& j) : j(j) {}
    void SetConsent(const std::string&, const std::string&, const std::string&) override {}
    void Initialize(std::function<void()>) override { j.calls.push_back("ads.Initialize"); }
    void Load(AdFormat, const std::string&, LoadDone) override {}
};
// The constructor writes an entry too, because the moment the helper is created is part of the
// order under test.
struct JournalHelper final : NativeHelper {
    Journal& j;
    explicit JournalHelper(Journal& j) : j(j) { j.calls.push_back("helper.new"); }
    void Call(const std::string& m, const std::vector<std::string>&) override {
        j.calls.push_back("helper." + m);
    }
};
// Keeps neither callback of Init, so a bridge that waited for the social SDK would never get past
// it.
struct JournalSocial final : SocialSdk {
    Journal& j;
    explicit JournalSocial(Journal& j) : j(j) {}
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()>, std::function<void(bool)>) override {
        j.calls.push_back("social.Init");
    }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}
    void LogIn(const std::vector<std::string>&, std::function<void()>) override {}
    std::string UserId() const override { return {}; }
};
// The dependency check is recorded and never answered, so no defaults, fetch or activation can
// follow from it.
struct JournalAnalytics final : AnalyticsSdk {
    Journal& j;
    explicit JournalAnalytics(Journal& j) : j(j) {}
    void CheckDependencies(std::function<void(DependencyStatus)>) override {
        j.calls.push_back("analytics.CheckDependencies");
    }
    void LogEvent(const std::string&,
                  const std::vector<std::pair<std::string, std::string>>&) override {}
    void SetDefaults(std::vector<std::pair<std::string, std::string>>) override {}
    void Fetch(double, std::function<void(FetchTask)>) override {}
    FetchStatus LastFetchStatus() const override { return FetchStatus::NoFetchYet; }
    core::Date LastFetchTime() const override { return {}; }
    void Activate(std::function<void()>) override {}
    std::optional<std::string> Value(const std::string&) const override { return {}; }
};

// Adds nothing to the base and only gives these tests a suite name of their own.
struct SdkBridgeTest : PlatformTest {};

TEST_F(SdkBridgeTest, InitSdksStartsAdsTheHelperSocialThenRemoteConfigWithoutWaiting) {
    Journal j;
    // The doubles have to be in place before InitSdks, which starts whatever is installed at that
    // moment.
    PlatformSdks::Use(std::make_shared<JournalAds>(j));
    // A factory is passed rather than a finished helper, so helper.new is written when the bridge
    // asks for one, after the ads have been started.
    PlatformSdks::UseHelpers([&j] { return std::make_shared<JournalHelper>(j); });
    PlatformSdks::Use(std::make_shared<JournalSocial>(j));
    PlatformSdks::Use(std::make_shared<JournalAnalytics>(j));

    SdkBridge::Instance().InitSdks();
    // All four entries are there although none of the doubles has called back, which shows that no
    // step waits for the one before it.
    EXPECT_EQ(j.calls, (std::vector<std::string>{"ads.Initialize", "helper.new", "social.Init",
                                                 "analytics.CheckDependencies"}));
    EXPECT_TRUE(SdkBridge::Instance().nativeHelper);
    EXPECT_TRUE(AdsManager::Instance().rewardLoaders.empty()) << "the ad SDK has not answered";
}

TEST_F(SdkBridgeTest, TheStandInsFinishStartingThroughTheirCallbacks) {
    SdkBridge::Instance().InitSdks();
    EXPECT_FALSE(RemoteConfigSdk::Ready);
    Frames(2);
    EXPECT_TRUE(RemoteConfigSdk::Ready);
    EXPECT_EQ(AdsManager::Instance().rewardLoaders.size(), 2u);
    // A cast to a reference throws if another social SDK is installed, so the test fails here
    // rather than reading a wrong object.
    auto& social = dynamic_cast<TestSocialSdk&>(PlatformSdks::Social());
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.activations, 1);
}

TEST_F(SdkBridgeTest, VibrationWaitsForTheSdksAndGoesThroughTheCoreHook) {
    Platform::Install();
    core::AudioManager::Instance().Vibrate();
    EXPECT_TRUE(audio->vibrations.empty()) << "no device before InitSdks";
    SdkBridge::Instance().InitSdks();
    Play(0.1);
    core::AudioManager::Instance().Vibrate();
    // A single entry: the request made before InitSdks was dropped and not saved up for later.
    EXPECT_EQ(audio->vibrations, (std::vector<int>{5}));
}

TEST_F(SdkBridgeTest, RemovedAdsLeaveTheInterstitialRequestSilent) {
    auto ads = std::make_shared<FakeAds>();
    PlatformSdks::Use(std::static_pointer_cast<AdNetwork>(ads));
    AdsManager::Instance().Init();
    // The fake answers by hand and in order. First the SDK reports that it has started, then the
    // interstitial's load succeeds.
    ads->started();
    auto ad = ads->Answer(AdFormat::Interstitial, true);
    // The same loaded ad serves both halves. It stays hidden at first because of removeAds, not
    // for want of an ad, and shows as soon as the flag is cleared.
    core::SaveManager::Instance().GetWalletData().removeAds = true;
    SdkBridge::Instance().ShowInterstitial(nullptr);
    EXPECT_FALSE(ad->shown);
    EXPECT_TRUE(Events("insert_adv").empty());
    core::SaveManager::Instance().GetWalletData().removeAds = false;
    SdkBridge::Instance().ShowInterstitial(nullptr);
    EXPECT_TRUE(ad->shown);
}

TEST_F(SdkBridgeTest, ThePrivacyPageOpensFromItsSetting) {
    Set("privacy_policy_url", "https://example.org/p");
    SdkBridge::Instance().OpenPrivacyPolicy();
    EXPECT_EQ(Count("open url: https://example.org/p"), 1);
}

// The pointers are null until Open has run, so a test must call it before Tap or Sprite.
struct SocialLoginButtonTest : PlatformTest {
    engine::Node* buttonNode = nullptr;
    SocialLoginButton* button = nullptr;
    TextOutline* outline = nullptr;

    SocialLoginButtonTest() {
        // The two sprites differ in size, so the checks can see that the button takes on the size
        // of the sprite it shows.
        engine.Sprites().Define({.name = "ui/fb_login", .size = {200, 80}});
        engine.Sprites().Define({.name = "ui/fb_logout", .size = {240, 90}});
        // The template names the label's node in logTxt, and that node carries the TextOutline
        // whose colour the tests read.
        WriteTemplate("UI/test/Login",
                      {{"name", "Login"},
                       {"components",
                        {{{"type", "Image"}, {"sprite", "ui/fb_login"}},
                         {{"type", "Button"}},
                         {{"type", "SocialLoginButton"},
                          {"loginSp", "ui/fb_login"},
                          {"logoutSp", "ui/fb_logout"},
                          {"logTxt", "label"}}}},
                       {"children",
                        {{{"name", "label"},
                          {"components", {{{"type", "Text"}}, {{"type", "TextOutline"}}}}}}}});
    }
    // Kept apart from the constructor so that a test can change settings or log in before the
    // button exists.
    void Open() {
        buttonNode = Instantiate("UI/test/Login");
        ASSERT_TRUE(buttonNode);
        button = buttonNode->GetComponent<SocialLoginButton>();
        outline = buttonNode->Find("label")->GetComponent<TextOutline>();
        Frames(1);
    }
    // Calls Login directly and then leaves 0.2 s for the social SDK to call back.
    void Tap() {
        button->Login();
        Play(0.2);
    }
    std::string Sprite() const { return buttonNode->GetComponent<engine::Image>()->sprite; }
};

TEST_F(SocialLoginButtonTest, LoginShowsTheLogoutLookAndLogoutLeavesTheOutline) {
    // Expected after login and again after logout: logging out brings back the sprite and the size
    // but does not touch the outline colour.
    const engine::Color red{0.6f, 0.07f, 0.02f, 1};
    Open();
    Tap();
    EXPECT_EQ(Sprite(), "ui/fb_logout");
    EXPECT_EQ(buttonNode->size, (engine::Vec2{240, 90}));
    EXPECT_EQ(outline->effectColor, red);
    EXPECT_EQ(engine.prefs.GetString("UserId"), "desktop-user");
    EXPECT_EQ(Count("user id: desktop-user"), 1);

    Tap();
    EXPECT_FALSE(PlatformSdks::Social().IsLoggedIn()) << "a tap while logged in logs out at once";
    EXPECT_EQ(Sprite(), "ui/fb_login");
    EXPECT_EQ(buttonNode->size, (engine::Vec2{200, 80}));
    EXPECT_EQ(outline->effectColor, red);
    // One sound for each tap, for logging out as well as for logging in.
    EXPECT_EQ(Played("button"), 2);
}

TEST_F(SocialLoginButtonTest, ACancelledLoginLeavesTheButtonAsItWas) {
    Set("test_social_login_fails", true);
    Open();
    Tap();
    EXPECT_EQ(Count("User cancelled login"), 1);
    EXPECT_EQ(Sprite(), "ui/fb_login");
    // A cancelled login must not store a user id, or later code would take the player for a known
    // user.
    EXPECT_FALSE(engine.prefs.Has("UserId"));
}

TEST_F(SocialLoginButtonTest, AButtonMadeWhileLoggedInStartsWithTheLoggedInLook) {
    Set("UserId", "desktop-user");
    bool done = false;
    // Logs in through the SDK without any button, so the look checked below can only come from how
    // a new button sets itself up.
    PlatformSdks::Social().LogIn({}, [&] { done = true; });
    Frames(2);
    ASSERT_TRUE(done);
    Open();
    EXPECT_EQ(Sprite(), "ui/fb_logout");
    EXPECT_EQ(Count("UpdateUserData desktop-user"), 1);
}

}  // namespace
}  // namespace platform::test
