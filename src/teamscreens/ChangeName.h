#pragma once
// The dialog "team/ChangeName" that sets the player's display name on the backend. The map
// opens it once on its own at level 23, where the team page opens (the pop-up queue), and the
// settings page on request. The first time at level 23 it starts empty and can't be dismissed
// without a name; afterwards the map turns to the team page. A name is trimmed, at least one
// character and at most 30, saved in the profile and then sent.

#include <string>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace teamscreens {

class ChangeName : public core::BaseUI {
public:
    static constexpr const char* kPath = "team/ChangeName";
    static constexpr const char* kFirstKey = "first_change_name";
    static constexpr const char* kEmptyToast = "Name cannot be empty!";

    engine::Ref<engine::Button> m_closeBtn, m_continueBtn;
    engine::Ref<engine::InputField> m_nameInput;

    // The first naming: the setting not stored yet and the current level 23.
    static bool IsFirstNaming();
    void OnClickContinue();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

}  // namespace teamscreens
