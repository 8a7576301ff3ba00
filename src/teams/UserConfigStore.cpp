/*
 * Keeps a single in-memory profile and hands it out by reference, so callers change it in place
 * and the disk sees nothing until Save writes the whole record. The accessors load it on demand,
 * and the id lookups go through GetConfig, so even a question can cause the first read.
 * CountUnusedHelps is const and looks only at what is already in memory.
 */
#include "teams/UserConfigStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/GameLog.h"
#include "core/GameServices.h"
#include "core/RecordFile.h"
#include "engine/Paths.h"
#include "engine/SaveFile.h"
#include "teams/TeamManager.h"

namespace teams {

MyTeam::UserInfo& UserConfigStore::GetUserInfo() {
    if (!profile_) Load();
    return profile_->userInfo;
}

UserConfig& UserConfigStore::GetConfig() {
    if (!profile_) Load();
    // CountHelpsFor dereferences this list without a check and relies on it being created here.
    if (!profile_->helpInfoList) profile_->helpInfoList.emplace();
    return *profile_;
}

void UserConfigStore::Load() {
    if (auto profile = core::ReadRecordFile<UserConfig>(kFileName))
        profile_ = std::move(*profile);
    else
        CreateDefault();
}

// The new profile exists in memory only; no file is written before the next Save.
void UserConfigStore::CreateDefault() {
    UserConfig profile;
    profile.userInfo.googleId = TeamManager::GetDeviceId();
    profile.userInfo.name = kDefaultName;
    profile_ = std::move(profile);
}

bool UserConfigStore::Save() {
    if (!profile_) Load();
    // The token lives in memory only, whatever a caller put here.
    profile_->token.clear();
    if (!core::WriteRecordFile(kFileName, *profile_)) return false;
    // The file holds the device's login secret: for this user's eyes only.
    const std::filesystem::path path = core::GameServices::Paths().Data(kFileName);
    // The backup gets the same restriction as the main file. Errors are ignored, so a missing
    // backup does not turn a successful write into a failed Save.
    for (const auto& file : {path, engine::SaveFile(path).BackupPath()}) {
        std::error_code ignored;
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, ignored);
    }
    return true;
}

int UserConfigStore::CountHelpsFor(int livesId) {
    const auto& list = GetConfig().helpInfoList;
    return static_cast<int>(std::count_if(list->begin(), list->end(),
                                          [&](const auto& h) { return h.livesId == livesId; }));
}

bool UserConfigStore::HasHelped(int livesId) {
    const auto& list = GetConfig().helpList;
    return list && std::find(list->begin(), list->end(), livesId) != list->end();
}

bool UserConfigStore::IsOrderClaimed(int orderId) {
    const auto& list = GetConfig().orderList;
    return list && std::find(list->begin(), list->end(), orderId) != list->end();
}

int UserConfigStore::CountUnusedHelps() const {
    if (!profile_ || !profile_->helpInfoList) return 0;
    const auto& list = *profile_->helpInfoList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& h) { return !h.isUse; }));
}

}  // namespace teams
