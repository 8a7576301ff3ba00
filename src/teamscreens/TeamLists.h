#pragma once
// The two ways a player without a team finds one, panels of the team page's tab bar:
// the Join panel ("team/JoinPanel") lists random teams with room, every time it shows; the
// Search panel ("team/SearchPanel") finds teams by name (at least three characters after
// trimming) or lists random ones, full or not. A row ("team/TeamListItem") shows a team's
// logo, name and member count and opens its team info, where the player joins.
//
// While a list request is out the panel shows the loading overlay; a failed one drops it
// and shows the network toast.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace teamscreens {

class TeamListItem : public engine::Component {
public:
    static constexpr const char* kPath = "team/TeamListItem";

    engine::Ref<engine::Text> m_nameText, m_capacityText;
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Button> m_viewBtn;
    teams::MyTeam::TeamData team;

    void InitView(const teams::MyTeam::TeamData& data);
    void ShowView();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

// The rows of a list's content: removed, added, counted.
struct TeamRows {
    static void Clear(engine::Node* content);
    static TeamListItem* Add(engine::Node* content, const teams::MyTeam::TeamData& team);
    static std::vector<TeamListItem*> Of(engine::Node* content);
};

class TeamJoinView : public engine::Component {
public:
    engine::NodeRef m_content;    // the list's content
    engine::NodeRef m_emptyText;  // shown when the answer lists no team with room
    engine::NodeRef m_loadPanel;

    void Refresh();
    void OnRandomTeams(const std::string& answer);
    void OnFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    // Every showing refreshes the list, the first from Start (nothing is asked of a panel
    // that goes before it starts).
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

class TeamSearchView : public engine::Component {
public:
    static constexpr int kMinKeyword = 3;

    engine::NodeRef m_content;
    engine::Ref<engine::InputField> m_nameInput;
    engine::Ref<engine::Button> m_searchBtn, m_showBtn, m_xxBtn;
    engine::NodeRef m_showHolder;  // the random button's holder
    engine::NodeRef m_txtObj;      // shown while nothing is listed
    engine::NodeRef m_searchTxt;   // the hint for too short a search text
    engine::NodeRef m_loadPanel;

    void OnClickSearch();
    void OnSearchResult(const std::string& answer);
    void OnClickRandom();
    void OnRandomTeams(const std::string& answer);
    void OnClickClear();
    void ShowSearchHint();
    void OnFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    void ShowResults(const std::vector<teams::MyTeam::TeamData>& teams);
};

}  // namespace teamscreens
