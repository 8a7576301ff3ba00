// The remote values as the server's answer brings them: the input is the data folder's
// "remote_config.json", fetched and activated by the desktop SDK and copied into the
// game's tuning numbers, whose readers rely on what the copy keeps (a picture order that
// names existing pictures, start levels that fit their fields).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzSupport.h"
#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "platform/PlatformSdks.h"
#include "platform/RemoteConfigData.h"
#include "platform/RemoteConfigSdk.h"
#include "platform/TestAnalyticsSdk.h"

namespace {

struct World {
    engine::Engine engine;
    std::filesystem::path dir;
    std::shared_ptr<platform::TestAnalyticsSdk> sdk = std::make_shared<platform::TestAnalyticsSdk>();

    World() {
        dir = std::filesystem::temp_directory_path() /
              ("match3-fuzz-remote-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine.UseDataDir(dir);
        engine.AddResourceDir(MATCH3_RESOURCE_DIR);
        platform::PlatformSdks::Use(sdk);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static World world;
    {
        std::ofstream out(world.dir / platform::TestAnalyticsSdk::kDataFile,
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bool fetched = false, activated = false;
    world.sdk->Fetch(0, [&](platform::FetchTask) { fetched = true; });
    for (int i = 0; i < 40 && !fetched; ++i) world.engine.Frame(0.1f);
    if (!fetched) fuzz::Fail("the fetch never answered");
    world.sdk->Activate([&] { activated = true; });
    for (int i = 0; i < 5 && !activated; ++i) world.engine.Frame(0.1f);
    if (!activated) fuzz::Fail("the activation never answered");
    platform::RemoteConfigSdk::SyncRemoteConfigData();

    const auto& values = platform::RemoteConfigData::Instance();
    if (values.BgImageIndexes.size() != platform::RemoteConfigData::kBgBands)
        fuzz::Fail("the picture order does not cover every band");
    for (int picture : values.BgImageIndexes)
        if (picture < 1 || picture > platform::RemoteConfigData::kBgPictures)
            fuzz::Fail("the picture order names a picture that does not exist");
    return 0;
}
