#pragma once
// The rankings page of the map (page 1): a tab bar between the player ranking (the first 100
// players, with level, name and team) and the team ranking (the first 50 teams, with logo,
// name, members and score), behind a coming-soon panel up to level 22. Each showing of a
// list fetches it anew. The first three rows show medals, the others their place; the
// player's own row and team's row are drawn in the own colours.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace social {

// What the two kinds of rows share: the medal or the place, and the own look.
class RankRow : public engine::Component {
public:
    engine::Ref<engine::Image> m_rankImage, m_bgImage;
    engine::Ref<engine::Text> m_rankText, m_scoreText, m_teamText, text1;
    engine::Ref<engine::Image> m_logoImage;
    engine::Ref<engine::Button> m_button;
    std::vector<std::string> randSprs{"ui/medal_1", "ui/medal_2", "ui/medal_3"};
    std::string m_ownbgSpr = "ui/panel_tip";

    void Fields(engine::FieldBinder& b) override;
    void ShowRank(int index);
    bool Own() const { return own_; }
    int TeamId() const { return teamId_; }
    void OnClickTeam();

protected:
    void Start() override;
    void MarkOwn();
    int teamId_ = 0;
    bool own_ = false;
};

class PlayerItem : public RankRow {
public:
    static constexpr const char* kPath = "team/PlayerItem";
    engine::Ref<engine::Text> m_nameText, m_nameText2;
    teams::MyTeam::PlayerInfo playerInfo;
    void Fields(engine::FieldBinder& b) override;
    void Init(int index, const teams::MyTeam::PlayerInfo& info);
    void SetOwner();
};

class BoardTeamItem : public RankRow {
public:
    static constexpr const char* kPath = "team/BoardTeamItem";
    engine::Ref<engine::Text> m_capacityText;
    teams::MyTeam::TeamData teamData;
    void Fields(engine::FieldBinder& b) override;
    void Init(int index, const teams::MyTeam::TeamData& team);
    void SetOwner();
};

// One list: rows made from the answer, anew at every showing.
class RankingPanel : public engine::Component {
public:
    engine::Ref<engine::ScrollView> m_scrollRect;
    engine::NodeRef m_content;
    engine::NodeRef loadingObj;

    void Fields(engine::FieldBinder& b) override;
    size_t RowCount() const;

protected:
    void Start() override;
    void OnEnable() override;
    virtual void Request() = 0;
    void Refresh();
    void Clear();

private:
    bool started_ = false;
};

class PlayersPanel : public RankingPanel {
public:
    static constexpr const char* kPath = "team/PlayersPanel";
    void OnPlayerList(const std::string& answer);

protected:
    void Request() override;
};

class TeamsPanel : public RankingPanel {
public:
    static constexpr const char* kPath = "team/TeamsPanel";
    void OnTeamList(const std::string& answer);

protected:
    void Request() override;
};

class BoardTopBg : public engine::Component {
public:
    engine::Ref<engine::Button> m_playerBtn, m_teamsBtn;
    engine::NodeRef m_workSoon, m_tabs, m_panelRoot;
    std::vector<std::string> m_playerSprites{"ui/btn_green", "ui/btn_blue"};
    std::vector<std::string> m_teamsSprites{"ui/btn_green", "ui/btn_blue"};
    engine::NodeRef playersPanel, teamsPanel;

    void Fields(engine::FieldBinder& b) override;
    void Show();
    void ShowPlayers();
    void ShowTeams();

protected:
    void Start() override;

private:
    engine::Node* Panel(engine::NodeRef& panel, const char* path);
    void Select(bool players);
};

}  // namespace social
