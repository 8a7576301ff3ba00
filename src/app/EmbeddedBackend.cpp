/*
 * Owns the local server for as long as the object lives and publishes its address in a global,
 * which the static Url reads without needing the object.
 */
#include "app/EmbeddedBackend.h"

#include "engine/Engine.h"
#include "server/BackendServer.h"

namespace {
std::string g_address;  // of the running embedded backend
}

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& dataDir)
    : server_(std::make_unique<server::BackendServer>(
          server::BackendOptions{(dataDir / "backend.db").string()})) {
    // The port is read back from the server after the start, since 0 is passed in.
    if (server_->Start(0)) g_address = Address();
}

EmbeddedBackend::~EmbeddedBackend() {
    server_->Stop();
    g_address.clear();
}

bool EmbeddedBackend::Running() const { return server_->Running(); }

std::string EmbeddedBackend::Address() const {
    return Running() ? "http://127.0.0.1:" + std::to_string(server_->Port()) : std::string{};
}

std::string EmbeddedBackend::Url(const char* settingKey, const char* path) {
    auto& prefs = engine::Engine::Current().prefs;
    // A stored setting wins even while the embedded backend runs.
    if (prefs.Has(settingKey)) return prefs.GetString(settingKey);
    return g_address.empty() ? std::string{} : g_address + path;
}
