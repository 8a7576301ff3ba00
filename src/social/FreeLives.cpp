/*
 * Lists the unused lives found in the stored profile and lets the player claim them by tapping.
 * The pop-up builds its rows from the profile and hands each row a copy of its record and a
 * callback. A tap asks teams for the claim, and the result decides whether the row stays usable,
 * closes quietly or closes with a flying heart. The callback then returns control to the pop-up,
 * which builds the list again.
 */
#include "social/FreeLives.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/Image.h"
#include "social/SocialTools.h"
#include "teams/LifeRequests.h"
#include "teams/UserConfigStore.h"

namespace social {

void LiveItem::Fields(engine::FieldBinder& b) {
    b("m_nameText", m_nameText);
    b("m_addBtn", m_addBtn);
    b("m_heartObj", m_heartObj);
}

void LiveItem::InitData(const teams::MyTeam::HelpInfo& help, std::function<void(int)> claimed) {
    helpInfo = help;
    onClaimed = std::move(claimed);
    if (m_nameText) m_nameText->text = help.userName;
}

void LiveItem::Start() {
    engine::Ref<LiveItem> self(this);
    if (m_addBtn)
        m_addBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnAddLivesEvent();
        });
}

// isClaimed is set once the claim is settled. A refusal for full lives leaves it false and the
// button on, so the same row can be tapped again later; further taps on a settled row end at the
// first line.
void LiveItem::OnAddLivesEvent() {
    if (isClaimed) return;
    core::AudioManager::Instance().PlaySound("button");
    switch (teams::ClaimReceivedLife(helpInfo.id)) {
    case teams::LifeClaim::Full:
        ShowTeamTip(teams::LifeRules::kFullTip);
        return;
    // No heart flies here, yet the row is closed and reported just like a claimed one.
    case teams::LifeClaim::Unknown:
        isClaimed = true;
        break;
    case teams::LifeClaim::Added:
        isClaimed = true;
        FlyHeart();
        break;
    }
    if (m_addBtn) m_addBtn->interactable = false;
    // Stays last: the callback has the list rebuilt, which destroys this very row.
    if (onClaimed) onClaimed(helpInfo.id);
}

void LiveItem::FlyHeart() {
    // Shown only: the life is in the save already. The heart lives on the UI root, so its
    // flight ends even when the row or the pop-up goes first.
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root || !m_heartObj) return;
    engine::Node* heart = root->CreateChild("FlyHeart");
    heart->size = m_heartObj->size;
    heart->SetWorldPosition(m_heartObj->WorldPosition());
    auto* image = heart->AddComponent<engine::Image>();
    image->sprite = "ui/heart";
    core::UiTools::PopIn(heart, 0, 1);
    CollectEffectAt(heart->WorldPosition());
    core::AudioManager::Instance().PlaySound("coin_appear");
    engine::NodeRef ref(heart);
    // Wait 0.4 s, fly 0.6 s, fade 0.1 s: the heart is gone after 1.1 s. It is destroyed through a
    // checked reference, as the node may have ended earlier.
    auto seq = engine::tween::NewSequence(heart);
    seq.AppendInterval(0.4f)
        .Append(engine::tween::Move(heart, core::GameGlobals::LifeFlyTarget, 0.6f))
        .AppendCallback([] { CollectEffectAt(core::GameGlobals::LifeFlyTarget); })
        .Append(engine::tween::Fade(image, 0, 0.1f));
    seq.OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

void FreeLives::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_requestBtn", m_requestBtn);
    b("m_totalText", m_totalText);
    b("m_content", m_content);
    b("m_frame", m_frame);
}

void FreeLives::Start() {
    engine::Ref<FreeLives> self(this);
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_requestBtn)
        m_requestBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickRequest();
        });
    InitView();
}

// Can run any number of times, since the old rows are destroyed before the profile is read afresh.
void FreeLives::InitView() {
    engine::Node* content = m_content.Get();
    if (content)
        for (size_t i = 0; i < content->ChildCount(); ++i)
            content->Child(i)->Destroy();
    const teams::UserConfig& profile = teams::UserConfigStore::Instance().GetConfig();
    int count = 0;
    engine::Ref<FreeLives> self(this);
    for (const auto& help : *profile.helpInfoList) {
        if (help.isUse) continue;
        // Counted before the row is made, so the total follows the profile even if a row cannot be
        // created: five records with two used give "3".
        ++count;
        engine::Node* row = AddRow(LiveItem::kPath, content);
        if (!row) continue;
        if (auto* item = row->GetComponent<LiveItem>())
            item->InitData(help, [self](int id) {
                if (self.Alive()) self->OnLifeClaimed(id);
            });
    }
    StackRows(content);
    if (m_frame) m_frame->SetActive(count == 0);
    if (m_totalText) m_totalText->text = std::to_string(count);
}

void FreeLives::OnLifeClaimed(int) {
    // The life, its mark and the event are done by the claim; this only redraws the list.
    InitView();
}

void FreeLives::OnClickRequest() {
    core::AudioManager::Instance().PlaySound("button");
    node().Destroy();
    core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 3);
}

}  // namespace social
