#pragma once
// Joins the platform services to the app: the component types its templates name, and the
// core's hooks (PlatformLink) pointed at the services. The start scene then starts them:
//
//   AnalyticsService::Instance().CreateNativeHelper();   at launch
//   AnalyticsService::Instance().OnAppOpen();
//   SdkBridge::Instance().InitSdks();                    0.5 s later

namespace engine {
class ComponentRegistry;
}

namespace platform {

class Platform {
public:
    Platform() = delete;

    static void RegisterComponents(engine::ComponentRegistry& registry);
    static void Install();

    // The run's statics back at their start values, the stand-in SDKs and the core's
    // stand-in hooks back in place (the singletons go with core::ResetSingletonsForTests).
    static void ResetForTests();
};

}  // namespace platform
