#pragma once
// The free-lives pop-up ("team/FreeLives"): the lives team-mates gave and the player has not
// claimed yet, one row each ("team/LiveItem"), their number, and a way to the team page. A
// claim adds the life to the save at once (teams::ClaimReceivedLife); the heart that flies
// to the lives bar only shows it, so closing the pop-up meanwhile loses nothing. A row takes
// one claim however often it is tapped.

#include <functional>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace social {

class LiveItem : public engine::Component {
public:
    static constexpr const char* kPath = "team/LiveItem";
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Button> m_addBtn;
    engine::NodeRef m_heartObj;
    teams::MyTeam::HelpInfo helpInfo;
    std::function<void(int)> onClaimed;
    bool isClaimed = false;

    void Fields(engine::FieldBinder& b) override;
    void InitData(const teams::MyTeam::HelpInfo& help, std::function<void(int)> claimed);
    void OnAddLivesEvent();

protected:
    void Start() override;

private:
    void FlyHeart();
};

class FreeLives : public core::BaseUI {
public:
    static constexpr const char* kPath = "team/FreeLives";
    engine::Ref<engine::Button> m_closeBtn, m_requestBtn;
    engine::Ref<engine::Text> m_totalText;
    engine::NodeRef m_content, m_frame;

    void Fields(engine::FieldBinder& b) override;
    void InitView();
    void OnLifeClaimed(int helpId);
    void OnClickRequest();

protected:
    void Start() override;
};

}  // namespace social
