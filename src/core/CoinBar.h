#pragma once
// The coin counter of the map, the shop and other screens. It starts at the saved coins less
// the coins of a won level still flying in (GameGlobals::WinCoins), and counts up to the new
// total each time "ChangeCoin" is raised.

#include <any>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {
class Text;
}

namespace core {

class CoinBar : public engine::Component {
public:
    engine::Ref<engine::Text> m_coinText;
    // Fit the bar to narrow screens.
    bool m_isAdapter = true;
    int m_lastCoin = 0;

    void FitScreen();
    void OnChangeCoin(const std::any& arg);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    // The count-up stops with the bar, also when it is only hidden.
    void OnDisable() override { countUp_.Cancel(); }
    void OnDestroy() override;

private:
    engine::TaskHandle countUp_;
};

}  // namespace core
