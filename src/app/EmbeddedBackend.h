#pragma once
// The game's backend, run inside the app on the loopback with its database in the data
// folder, so a player on a desktop has teams, rankings and races without a server of their
// own. It also answers the start-up's country and date questions.

#include <filesystem>
#include <memory>
#include <string>

namespace server {
class BackendServer;
}

class EmbeddedBackend {
public:
    // Starts it; on failure the game runs on without a backend (requests then fail and say so).
    explicit EmbeddedBackend(const std::filesystem::path& dataDir);
    ~EmbeddedBackend();

    bool Running() const;
    // "http://127.0.0.1:<port>", empty when it is not running.
    std::string Address() const;

    // The address the game's clients use for each service: a stored setting when one is set,
    // else this backend's.
    static std::string Url(const char* settingKey, const char* path);

private:
    std::unique_ptr<server::BackendServer> server_;
};
