#pragma once
// The map's team page (page 3, "team/TeamPage", built in the map's slot by the hook
// screens::MainControl::CreateTeamPage). Below level 23 it shows only its locked notice and
// asks nothing. From level 23 it fetches the player's backend record when the map comes up
// and then shows the player's team view ("team/Myteam", made in `m_viewRoot`) for a player
// in a team, or the tab bar of Join, Create and Search for one without; a record that does
// not come shows the connection-lost notice until the map is loaded again.
//
// Further views of the page plug in here: the team view's template is "team/Myteam"
// (`kMyTeamView`), opened by ShowMyTeamView in `m_viewRoot` and closed by DestroyTeamView,
// and the page's own services (the floating tip, the coin bar / title switch) are reached
// through TeamControl::Instance().

#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"

namespace teamscreens {

class TeamTopBar : public engine::Component {
public:
    static constexpr const char* kJoinPanel = "team/JoinPanel";
    static constexpr const char* kCreatePanel = "team/CreatePanel";
    static constexpr const char* kSearchPanel = "team/SearchPanel";
    enum Tab { Join = 0, Create = 1, Search = 2 };

    engine::Ref<engine::Button> m_joinBtn, m_createBtn, m_searchBtn;
    // Two sprites per tab: 0 selected, 1 not.
    std::vector<std::string> m_joinSprites, m_createSprites, m_searchSprites;

    void Show();
    void ShowCreate();
    void Hide();
    void ShowJoinPanel();
    void ShowCreatePanel();
    void ShowSearchPanel();

    // The panel of a tab, made on first use; null before.
    engine::Node* Panel(Tab tab) const { return panels_[tab].Get(); }
    int Selected() const { return selected_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    void Select(Tab tab);
    engine::NodeRef panels_[3];
    int selected_ = -1;
};

class TeamControl : public engine::Component {
public:
    static constexpr const char* kPage = "team/TeamPage";
    static constexpr const char* kMyTeamView = "team/Myteam";
    static constexpr const char* kShowTip = "team/Showtip";
    static constexpr int kUnlockLevel = 23;

    // The live page of the map, or null.
    static TeamControl* Instance();

    engine::Ref<TeamTopBar> m_topBar;
    engine::NodeRef m_workSoon, m_connectionLost, m_coinBar, m_titleObj;
    engine::NodeRef m_viewRoot;  // where the team view is made; the page's own node if unset

    engine::NodeRef myTeamView;
    engine::NodeRef loadingObj;

    void ShowTip(const std::string& text, engine::Vec3 position = {});
    void ShowMyTeamView();
    void DestroyTeamView();
    void ShowCreateView();
    void ShowJoinView();
    void ShowCoinBar();
    void ShowTitle();

    void OnUserInfo(const std::string& answer);
    void OnConnectionLost();

    bool TipRising() const { return tipRising_; }
    int CoinBarRequests() const { return coinBarCount_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool tipRising_ = false;
    int coinBarCount_ = 0;
};

}  // namespace teamscreens
