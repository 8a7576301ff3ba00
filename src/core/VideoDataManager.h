#pragma once
// Owns the video save, "/VideoConfig.save", apart from the main save: loaded on first use,
// written at once when a screen asks (atomically, with a kept backup).

#include <optional>

#include "core/Singleton.h"
#include "core/VideoData.h"

namespace core {

class VideoDataManager : public Singleton<VideoDataManager> {
public:
    static constexpr const char* kFileName = "/VideoConfig.save";

    // Loads on first use; callers change the record in place and call Save().
    VideoData& GetData();
    // A missing file, or a file and backup both unreadable, give the defaults.
    void Load();
    void CreateDefault();
    // Writes now and logs "Video Data Save Successful!"; false, logged, when the write failed.
    bool Save();

private:
    std::optional<VideoData> data_;
};

}  // namespace core
