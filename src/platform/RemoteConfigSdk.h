#pragma once
// The game's wrapper over the analytics SDK with remote configuration: it checks the SDK,
// registers the remote defaults, fetches and activates the server's values once per launch
// and copies them into RemoteConfigData and GameConfig. It also carries the SDK's events for
// AnalyticsFacade, dropped until the check has passed. Every step runs on the main thread.
//
// Whole numbers are copied as the SDK gives them, negative ones included; only what cannot be
// that number or would index out of range is refused: a text that is no whole number or one
// the 32-bit field cannot hold, a "game_rate" that is no finite decimal, a "bg_image_indexs"
// that is not six digits 1 to 6 (it picks a picture per level band). A refused or missing
// value leaves the field as it was, with a log line.

#include <string>

#include "platform/AnalyticsSdk.h"

namespace platform {

class RemoteConfigSdk {
public:
    RemoteConfigSdk() = delete;

    // The SDK's dependency check passed.
    static inline bool Ready = false;

    // Starts the check; SdkBridge::InitSdks calls it once.
    static void Init();
    static void LogEvent(const std::string& name, const std::string& parameter,
                         const std::string& value);
    // Logs the stored social user id, when there is one.
    static void UpdateUserData();
    static void readUserData(const std::string& id);
    static void writeNewUser(const std::string& id);

    // The steps after the check, in order; each continues with the next once the SDK answers.
    static void OnDependencies(DependencyStatus status);
    static void InitRemoteConfig();
    static void FetchDataAsync();
    static void OnFetchComplete(const FetchTask& task);
    static void OnActivated();
    static void SyncRemoteConfigData();
};

}  // namespace platform
