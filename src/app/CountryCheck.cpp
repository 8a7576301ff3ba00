/*
 * Sends one asynchronous GET for the country, combines the answer with the device's region and
 * stores the verdict as a setting. Run returns before the answer comes; the rest happens in the
 * callback, which calls `done` on both of its paths.
 */
#include "app/CountryCheck.h"

#include <nlohmann/json.hpp>

#include "app/BootRules.h"
#include "app/EmbeddedBackend.h"
#include "server/BackendServer.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "platform/PlatformSdks.h"

void CountryCheck::Run(const engine::Object* owner, std::function<void()> done) {
    auto& e = engine::Engine::Current();
    std::string address = EmbeddedBackend::Url(kAddressKey, server::BackendServer::kGeoIpPath);
    e.http.Get(
        address, {},
        [done](const engine::HttpResponse& r) {
            // Leaves before SetInt, so a failed request does not overwrite the setting.
            if (!r.Ok()) {
                core::GameLog::Log(r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error);
                core::GameLog::Log("网络错误！");
                if (done) done();
                return;
            }
            // An answer without a country code counts as a country outside the list.
            auto body = nlohmann::json::parse(r.body, nullptr, false);
            std::string country;
            // A malformed body parses to a discarded value rather than throwing; is_object() is
            // then false, the country stays empty, and 1 is stored.
            if (body.is_object() && body.contains("countryCode") && body["countryCode"].is_string())
                country = body["countryCode"].get<std::string>();
            std::string region = platform::PlatformSdks::Device().RegionCode();
            core::GameLog::Log("phone code " + region);
            core::GameLog::Log("contry code " + country);
            bool allowed = AttributionAllowed(region, country);
            engine::Engine::Current().prefs.SetInt(kExcludeKey, allowed ? 2 : 1);
            core::GameLog::Log(allowed ? "属于白名单国家！" : "屏蔽国家！");
            if (done) done();
        },
        owner);
}
