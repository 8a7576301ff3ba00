#pragma once
// One team's info pop-up ("team/TeamInfo", under UIRoot2): logo, name, description, members
// out of 50, required level, score, type, the week's helps and the member list. From it a
// player joins (leaving the current team first, after a confirmation), leaves the own team,
// and the leader edits the team or kicks a member through a bubble on the member's row and a
// confirmation.
//
// Also here: the member row (UserItem), the member bubble ("team/KickTeam"), the kick
// confirmation ("team/KickLayer"), the leave confirmation ("team/QuitTeam" from the Leave
// button, "team/LevelTeam" before joining another team) and the team view's banner
// (TeamBanner: the team's name and logo and the info button of "team/Myteam").

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace teamscreens {

inline constexpr const char* kKickTeam = "team/KickTeam";
inline constexpr const char* kKickLayer = "team/KickLayer";
inline constexpr const char* kQuitTeam = "team/QuitTeam";
inline constexpr const char* kLevelTeam = "team/LevelTeam";

class UserItem : public engine::Component {
public:
    static constexpr const char* kPath = "team/UserItem";

    engine::Ref<engine::Text> m_nameText, m_nameText2, m_levelText, helpText, text1, text2,
        m_rankText;
    engine::NodeRef m_leader;
    engine::Ref<engine::Image> m_rankImage, m_bgImage, m_helpbgImage;
    std::vector<std::string> randSprs;  // the three medals
    std::string m_ownbgSpr, m_ownhelpbgSpr;

    int index = 0;
    bool isLeader = false;
    bool isOwner = false;

    void InitData(int index, const std::string& name, int level, int isLeader, int isGoldenPass,
                  int helps);
    void SetOwner();
    void SetSetAction(std::function<void()> action);
    bool Pressable() const { return static_cast<bool>(action_); }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::function<void()> action_;
};

class TeamInfo : public engine::Component {
public:
    engine::NodeRef m_content;  // the member list's content
    engine::NodeRef m_scrollRect;
    engine::Ref<engine::Button> m_closeBtn, m_levelBtn, m_JoinBtn, m_EditBtn;
    engine::Ref<engine::Text> m_teamNameText, m_teamDescriptText, m_requireLvText, m_capacityText,
        m_scoreText, m_typeText, weekhelpText;
    engine::Ref<engine::Image> m_logoImage;

    int teamId = 0;
    std::optional<teams::MyTeam::TeamData> m_teamData;
    engine::NodeRef loadingObj;

    void InitMyTeamInfo();
    void InitOtherTeamInfo(int id);
    void OnTeamInfo(const std::string& answer);
    void OnTeamInfoFailed();
    void OnTeamUsers(const std::string& answer);
    void OnClickJoin();
    void JoinTeam();
    void OnJoined(const std::string& answer);
    void OnJoinFailed();
    void OnClickLeave();
    void OnClickEdit();
    void OnMemberClick(UserItem* row, int userId, const std::string& name);
    void Close();

    void OnChangeTeamLogo(const std::any& logo);
    void OnKickOut(const std::any&);

    std::vector<UserItem*> Rows() const;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Request();
    void HideButtons();
    void SendJoin();
};

// A bubble on a row: hangs below it (ShowUp, its arrow up) or stands above it (ShowDown);
// any release of a finger closes it, a press on its own button still acts.
class TeamBubble : public engine::Component {
public:
    engine::NodeRef m_upObj, m_downObj;
    engine::Ref<engine::Button> m_viewBtn;

    virtual void OnClickView() = 0;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Update(float) override;
    void Place(bool up);

private:
    bool open_ = true;
    uint64_t releasesSeen_ = 0;
};

// The member bubble of the leader's team info: its button asks to kick the member.
class KickOutView : public TeamBubble {
public:
    int userId = 0;
    std::string userName;

    void ShowUp(int id, const std::string& name);
    void ShowDown(int id, const std::string& name);
    void OnClickView() override;
};

// The team bubble of the rankings ("team/ViewTeam"): its button opens the team's info.
class ViewTeam : public TeamBubble {
public:
    static constexpr const char* kPath = "team/ViewTeam";
    int teamId = 0;

    void ShowUp(int id);
    void ShowDown(int id);
    void OnClickView() override;
};

class KickLayer : public core::BaseUI {
public:
    engine::Ref<engine::Button> m_closeBtn, m_yesBtn, m_noBtn;
    engine::Ref<engine::Text> m_teamNameText1;
    int userId = 0;
    engine::NodeRef loadingObj;

    void InitKickUserId(int id, const std::string& name);
    void OnClickKick();
    void OnKicked(const std::string& answer);
    void OnKickFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

class LevelTeam : public core::BaseUI {
public:
    engine::Ref<engine::Button> m_closeBtn, m_yesBtn, m_noBtn;
    engine::Ref<engine::Text> m_teamNameText1, m_teamNameText2;
    engine::Ref<engine::Image> m_logoImage1, m_logoImage2;
    engine::NodeRef loadingObj;

    void InitName(const std::string& leftName, const std::string& joinedName,
                  const std::string& leftLogo, const std::string& joinedLogo);
    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    void OnClickLeave();
    void OnLeft();
    void OnLeaveFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    std::function<void()> action_;
};

// The top of the team view: the team's name and logo, and the button to its team info.
class TeamBanner : public engine::Component {
public:
    engine::Ref<engine::Text> m_teamNameText;
    engine::Ref<engine::Image> m_logoImage;
    engine::Ref<engine::Button> m_infoBtn;

    void OnClickInfo();
    void OnChangeTeamLogo(const std::any& logo);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace teamscreens
