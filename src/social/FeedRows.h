#pragma once
// The lines of the team feed and the widgets around it:
// - ChatItem, one chat message;
// - AskItem, a life request: its helps out of 5, the help button of a team-mate's request
//   (5 coins a help, once), and for the player's own request the fetch of its helps, stored
//   once each, and its deletion at 5;
// - OrderItem, a shared purchase gift, claimed once through the backend;
// - TeamMessageTip, the unread badge;
// - LivesTimeMgr, the ask button's cooldown.

#include <any>
#include <vector>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace social {

class ChatItem : public engine::Component {
public:
    // The row's height beyond its message's lines: the name above them and the time below.
    static constexpr float kRowPadding = 110;

    engine::Ref<engine::Text> m_nameText, m_nameText2, m_contentText, m_timeText;
    void Fields(engine::FieldBinder& b) override;
    void InitData(const teams::MyTeam::ChatInfo& chat);
};

class AskItem : public engine::Component {
public:
    static constexpr float kBarWidth = 332;
    static constexpr float kBarHeight = 32;

    engine::Ref<engine::Button> m_helpBtn;
    engine::Ref<engine::Text> m_nameText, m_nameText2, m_helpText;
    engine::Ref<engine::Image> m_barImage;
    float barWidth = kBarWidth;
    int requestId = 0;
    int shownHelps = 0;

    void Fields(engine::FieldBinder& b) override;
    void InitData(const teams::MyTeam::LivesInfo& lives);
    void OnClickHelp();
    void OnHelpSent(const std::string& answer);
    void OnHelpFailed();
    // The helper's 5 coins fly from the help button to the coin counter.
    void FlyHelpCoins();
    void OnHelpsList(const std::string& answer);
    bool HelpInFlight() const { return helping_; }

protected:
    void Start() override;

private:
    void ShowHelps(int helps);
    void Finish();
    bool own_ = false;
    bool helping_ = false;   // the help's post is out
    bool fetching_ = false;  // the helps' fetch is out
    bool deleted_ = false;
};

class OrderItem : public engine::Component {
public:
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Text> nameText;
    engine::NodeRef goldObj, giftObj;
    teams::MyTeam::OrderInfo order;

    void Fields(engine::FieldBinder& b) override;
    void InitData(const teams::MyTeam::OrderInfo& gift);
    void OnClickClaim();
    bool ClaimInFlight() const { return claiming_; }

protected:
    void Start() override;

private:
    void ShowClaimed();
    void FlyLabel(const std::string& text);
    bool claiming_ = false;
};

class TeamMessageTip : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;
    void Fields(engine::FieldBinder& b) override;
    void OnMessageCount(const std::any& count);

protected:
    void Start() override;
    void OnDestroy() override;
};

class LivesTimeMgr : public engine::Component {
public:
    engine::Ref<engine::Text> m_timeText;
    engine::Ref<engine::Image> requestBtn;
    std::vector<std::string> sprites{"ui/btn_green", "ui/btn_blue"};  // ready, cooling down
    int remainSeconds = 0;

    void Fields(engine::FieldBinder& b) override;
    void Init();
    void UpdateCountdown();
    bool Ticking() const { return tick_.Active(); }

private:
    // False, the countdown hidden and the button ready, once the cooldown is over.
    bool Show();
    engine::TaskHandle tick_;
};

}  // namespace social
