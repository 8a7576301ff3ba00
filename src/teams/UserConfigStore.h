#pragma once
// Owns the social profile: loaded on first use from "/UserConfig.save" (a new profile when
// there is none or it cannot be read), handed out to be changed in place, written whole by
// Save().

#include <optional>

#include "core/Singleton.h"
#include "teams/UserConfig.h"

namespace teams {

class UserConfigStore : public core::Singleton<UserConfigStore> {
public:
    static constexpr const char* kFileName = "/UserConfig.save";
    static constexpr const char* kDefaultName = "User001";

    MyTeam::UserInfo& GetUserInfo();
    // Also creates an absent helpInfoList, empty (not saved by itself).
    UserConfig& GetConfig();
    // Writes the profile now; false, logged, when the write failed (the profile stays).
    bool Save();
    void Load();
    void CreateDefault();
    bool Loaded() const { return profile_.has_value(); }

    int CountHelpsFor(int livesId);
    bool HasHelped(int livesId);
    bool IsOrderClaimed(int orderId);
    // Lives received and not yet claimed; 0 before anything has loaded the profile.
    int CountUnusedHelps() const;

private:
    std::optional<UserConfig> profile_;
};

}  // namespace teams
