#pragma once
// The platform's settings, kept as engine stored settings (the "prefs" file in the data
// folder), so that a developer or a test changes them without a build. Nothing here is a
// secret: the ad units and the event token are harmless test values by default.
//
// Settings of the build:
//   "ad_unit_rewarded_1".."3"     rewarded units, high to low    "test-rewarded-high", ...
//   "ad_unit_interstitial_1", "2" interstitial units             "test-interstitial-1", ...
//   "privacy_policy_url"          the privacy page               "https://example.org/privacy"
//   "attribution_purchase_token"  the purchase event's token     "k4tbxe"
// The desktop's answers to device questions:
//   "device_region"   two capital letters                        "US"
//   "device_id"       the unique device identifier               "desktop"
//   "device_network"  "wifi", "carrier" or "none"                "wifi"
//   "device_package"  the app's package name                     "org.example.match3"
// The stand-in SDKs:
//   "test_ad_fill_rate"      0..1, the share of loads that fill    1
//   "test_ad_latency"        0..30 s until a load answers          1
//   "test_ad_fail_units"     unit ids, comma separated, that never fill   ""
//   "test_ad_show_fails"     true: every show fails                false
//   "test_ad_countdown"      1..60 s an ad plays                   5
//   "test_store_answer"      how the test store answers a purchase: "confirm", "cancel",
//                            "fail" (on the next frame), or "dialog" (the test purchase
//                            dialog's Confirm and Cancel)     "dialog" in a window, else "confirm"
//   "test_analytics_unavailable"  true: the analytics SDK's check fails   false
//   "test_remote_latency"    0..30 s until a fetch answers          1
//   "test_remote_offline"    true: every fetch fails, as without network   false
//   "test_social_init_fails" true: the social SDK does not start    false
//   "test_social_login_fails" true: every login is cancelled        false
//   "test_social_user_id"    the id a login gives                   "desktop-user"
//
// A value of the wrong type or out of range is refused with a log line naming the file and
// the key, and the default is used.

#include <string>
#include <string_view>

namespace platform {

class PlatformSettings {
public:
    PlatformSettings() = delete;

    static std::string Text(std::string_view key, std::string_view def);
    static double Number(std::string_view key, double def, double min, double max);
    static bool Flag(std::string_view key);
};

}  // namespace platform
