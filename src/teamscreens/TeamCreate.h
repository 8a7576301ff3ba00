#pragma once
// Founding and editing a team, and the logo picker.
// - The Create panel ("team/CreatePanel") of a player without a team: a logo (one of five at
//   random to start), a name (3 to 30 characters after trimming), a description (up to 200),
//   open or closed, and the lowest level a member needs, in steps of 50 up to the player's own
//   level. Founding costs 100 coins, taken only once the backend has founded the team; with
//   fewer the map turns to its shop page and nothing is sent.
// - The editor ("team/TeamEdit") of the team's leader: everything but the name.
// - The logo picker ("team/ChooseLogo"): every logo of the table; a press hands the name to
//   the panel that opened it.
// - CheckInput, on a text field: only the letters A to Z and a to z, digits and blanks; a
//   character beyond them is taken off again with a tip.

#include <functional>
#include <string>

#include "core/BaseUI.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "teams/TeamRecords.h"

namespace teamscreens {

inline constexpr int kFoundingPrice = 100;
inline constexpr const char* kChooseLogo = "team/ChooseLogo";
inline constexpr const char* kTeamEdit = "team/TeamEdit";

// The arrows and texts both panels share: the logo, the type and the required level.
struct TeamForm {
    engine::Ref<engine::Image> m_logoImage;
    engine::Ref<engine::Text> m_teamTypeText, m_requiredLvText;
    engine::Ref<engine::Button> m_typeLeftBtn, m_typeRightBtn, m_lvLeftBtn, m_lvRightBtn;
    engine::Ref<engine::InputField> m_descriptionInput;

    std::string logo;  // the chosen logo name; empty for none
    int typeIndex = 0;
    int levelStep = 0;

    void Bind(engine::FieldBinder& b);
    void OnClickType();
    void OnClickLevelDown();
    void OnClickLevelUp();
    void SetLogo(const std::string& name);
    void ShowType();
    void ShowLevel(int level);
    int RequiredLevel() const;
    // Opens the picker, which hands the chosen name to SetLogo while `owner` lives.
    void OpenPicker(engine::Object* owner);
};

class TeamCreateView : public engine::Component {
public:
    static constexpr const char* kPath = "team/CreatePanel";

    TeamForm form;
    engine::Ref<engine::InputField> m_nameInput;
    engine::Ref<engine::Button> m_chooseBtn, m_createBtn, m_logoBtn;
    engine::NodeRef loadingObj;

    void OnClickChooseLogo();
    void OnClickCreate();
    void OnTeamCreated(const std::string& answer);
    void OnCreateFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

class TeamEdit : public core::BaseUI {
public:
    TeamForm form;
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Button> m_saveBtn, m_closeBtn, m_logoBtn;
    teams::MyTeam::TeamData m_teamData;
    engine::NodeRef loadingObj;

    void InitData(const teams::MyTeam::TeamData& team);
    void OnClickSave();
    void OnUpdateSuccess(const std::string& answer);
    void OnUpdateFailed();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

class ChooseLogo : public core::BaseUI {
public:
    static constexpr const char* kItem = "team/LogoItem";

    engine::NodeRef m_content;
    engine::Ref<engine::Button> m_closeBtn;

    void SetAction(std::function<void(const std::string&)> action) { action_ = std::move(action); }
    void OnLogoClick(const std::string& name);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    std::function<void(const std::string&)> action_;
};

class CheckInput : public engine::Component {
public:
    static constexpr const char* kTip = "This character is not supported!";

    // Whether the text passes: empty, or only A-Z, a-z, 0-9 and blanks.
    static bool Allowed(std::string_view text);
    void OnValueChanged(const std::string& text);

protected:
    void Awake() override;

private:
    engine::Ref<engine::InputField> field_;
};

}  // namespace teamscreens
