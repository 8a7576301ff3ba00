/*
 * Keeps one record in memory; changes made through the reference from GetData reach the file only
 * with Save.
 */
#include "core/VideoDataManager.h"

#include "core/RecordFile.h"
#include "engine/Log.h"

namespace core {

VideoData& VideoDataManager::GetData() {
    if (!data_) Load();
    return *data_;
}

void VideoDataManager::Load() {
    if (auto data = ReadRecordFile<VideoData>(kFileName))
        data_ = std::move(*data);
    else
        CreateDefault();
}

void VideoDataManager::CreateDefault() {
    data_.emplace();
}

bool VideoDataManager::Save() {
    // GetData loads the record first if nothing has yet.
    if (!WriteRecordFile(kFileName, GetData())) return false;
    engine::LogInfo("Video Data Save Successful!");
    return true;
}

}  // namespace core
