#pragma once
// The level editor's yes/no dialog: shows a question; yes runs the stored answer (when there
// is one) and closes, no only closes.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace core {

class MessageBox : public engine::Component {
public:
    using MessageBoxAction = std::function<void()>;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> m_yesBtn, m_noBtn;

    void Init(MessageBoxAction callback, const std::string& message);
    void onYesEvent();
    void onNoEvent();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    MessageBoxAction callback_;
};

}  // namespace core
