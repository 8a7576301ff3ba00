#pragma once
// Where the game keeps its files: the data folder (saves, settings, logs) and the resource
// folders it loads from, searched in order.

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class Paths {
public:
    // The data folder: the one given (--data-dir), else the user's data folder
    // ($XDG_DATA_HOME/match3 or ~/.local/share/match3). Created when missing.
    explicit Paths(std::filesystem::path dataDir = {});

    const std::filesystem::path& DataDir() const { return dataDir_; }
    // A file in the data folder; a leading '/' is taken as the folder's root
    // ("/GameConfig.save").
    std::filesystem::path Data(std::string_view relative) const;

    // Resource folders in search order (--resources folders first, then the built-in one).
    const std::vector<std::filesystem::path>& ResourceDirs() const { return resourceDirs_; }
    void AddResourceDir(std::filesystem::path dir, bool first = true);

    // The folder the build put its resources in (or $MATCH3_RESOURCES when set).
    static std::filesystem::path DefaultResourceDir();
    static std::filesystem::path DefaultDataDir();

private:
    std::filesystem::path dataDir_;
    std::vector<std::filesystem::path> resourceDirs_;
};

}  // namespace engine
