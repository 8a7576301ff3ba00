#pragma once
// The team feed ("team/Myteam"): the team's name and logo, one list of chat messages, life
// requests and shared gifts in the order of their server times, the chat input, the ask
// button with its cooldown. While the view is open it polls every 10 s (the player's record
// and the three lists) and merges what is new (teams::TeamFeed); the unread count goes out as
// "team_message_tip" after every merge. Its poll, its answers and its listener end with it.
//
// A chat send keeps the typed text and the button pressable again when it fails; a help, a
// gift claim and an ask each run once while their request is out.

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "teams/TeamFeed.h"

namespace social {

class LivesTimeMgr;

class MyTeamView : public engine::Component {
public:
    static constexpr const char* kPath = "team/Myteam";
    static constexpr double kPollSeconds = 10;
    static constexpr const char* kOwnChat = "team/chat/chatItem_own";
    static constexpr const char* kChat = "team/chat/chatItem";
    static constexpr const char* kOwnAsk = "team/chat/askingItem_own";
    static constexpr const char* kAsk = "team/chat/askingItem";

    engine::Ref<engine::Button> m_infoBtn, m_messageBtn, m_requestBtn;
    engine::Ref<engine::Text> m_teamNameText;
    engine::Ref<engine::Image> m_logoImage;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::NodeRef m_content;  // the list's rows
    engine::Ref<engine::InputField> m_chatInput;
    engine::Ref<LivesTimeMgr> m_livesTimeMgr;

    void Fields(engine::FieldBinder& b) override;

    void OnTeamInfo(const std::string& answer);
    void PollTeamFeed();
    void OnUserInfo(const std::string& answer);
    void OnChatList(const std::string& answer);
    void OnLivesList(const std::string& answer);
    void OnOrderList(const std::string& answer);
    void OnClickMessage();
    void OnChatSaved(const std::string& answer);
    void OnChatFailed();
    void OnClickRequestLives();
    void OnLivesSaved(const std::string& answer);
    void OnRequestFailed();
    void OnClickInfo();
    void OnChangeTeamLogo(const std::any& logo);

    const teams::TeamFeed& Feed() const { return feed_; }
    int TeamId() const { return teamId_; }
    bool Polling() const { return poll_.Active(); }
    bool Sending() const { return sendingChat_; }
    engine::Node* LineOf(teams::FeedKind kind, int id) const;

protected:
    void Start() override;
    void FitList();
    void OnDestroy() override;

private:
    void RefreshFeed();
    void MakeLine(const teams::FeedLine& line);
    void RemoveLine(std::map<int, engine::NodeRef>& lines, int id);
    void ScrollToBottom();
    void ShowLogo(const std::string& name);
    // Out of the team (gone, or the player removed): the profile's team cleared, the view gone.
    void Leave(bool removed);
    void DropLoading();

    teams::TeamFeed feed_;
    int teamId_ = 0;
    std::map<int, engine::NodeRef> chatItemById_, askItemById_, orderItemById_;
    engine::TaskHandle poll_;
    engine::NodeRef loadingObj_;
    bool sendingChat_ = false;
    bool asking_ = false;
    std::string sentText_;
    teams::MyTeam::ChatInfo sending_;
};

}  // namespace social
