/*
 * Resolves the data folder and the list of resource folders, mostly from environment variables
 * with fixed fallbacks. A data folder that cannot be created is logged rather than treated as
 * fatal, so construction still succeeds.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
const char* Env(const char* name) {
    // A variable that is set but empty counts as unset.
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}
}  // namespace

Paths::Paths(fs::path dataDir) : dataDir_(dataDir.empty() ? DefaultDataDir() : std::move(dataDir)) {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec)
        LogError("Paths: cannot create the data folder " + dataDir_.string() + ": " + ec.message());
    resourceDirs_.push_back(DefaultResourceDir());
}

fs::path Paths::Data(std::string_view relative) const {
    // Joining an absolute path would replace the data folder altogether, so leading slashes go
    // first: "/a.save" becomes a.save inside it.
    while (!relative.empty() && relative.front() == '/')
        relative.remove_prefix(1);
    return dataDir_ / fs::path(relative);
}

void Paths::AddResourceDir(fs::path dir, bool first) {
    // Folders added at the front are searched in reverse order of adding, the latest first.
    if (first)
        resourceDirs_.insert(resourceDirs_.begin(), std::move(dir));
    else
        resourceDirs_.push_back(std::move(dir));
}

fs::path Paths::DefaultResourceDir() {
    if (const char* env = Env("MATCH3_RESOURCES")) return env;
    return MATCH3_RESOURCE_DIR;
}

fs::path Paths::DefaultDataDir() {
    // XDG says a relative $XDG_DATA_HOME is to be ignored.
    if (const char* xdg = Env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "match3";
    if (const char* home = Env("HOME")) return fs::path(home) / ".local" / "share" / "match3";
    LogWarning("Paths: neither XDG_DATA_HOME nor HOME is set; keeping data in ./match3");
    return fs::path("match3");
}

}  // namespace engine
