#pragma once
// Marks a coin image (the coins that fly to the coin bar) and keeps its image.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace core {

class CoinAni : public engine::Component {
public:
    engine::Ref<engine::Image> image;

protected:
    void Awake() override;
};

}  // namespace core
