#pragma once
// The collection event's theme icon: the scene's book picture, or `m_sprite` (the drone)
// while a drone round runs; it follows a new round ("BookEnd").

#include <any>
#include <string>

#include "engine/Component.h"

namespace events {

class BookIcon : public engine::Component {
public:
    std::string m_sprite;

    void OnBookEnd(const std::any& = {});
    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string bookSprite_;
    bool listening_ = false;
};

}  // namespace events
