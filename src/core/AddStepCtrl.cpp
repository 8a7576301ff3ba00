/*
 * Picks a sprite name by index from the bound list and puts it on the node's Image.
 */
#include "core/AddStepCtrl.h"

#include "core/GameLog.h"
#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace core {

void AddStepCtrl::Fields(engine::FieldBinder& b) {
    b("addStepSps", addStepSps);
}

void AddStepCtrl::SetStep(int index) {
    if (index < 0 || index >= static_cast<int>(addStepSps.size())) {
        GameLog::Error("AddStepCtrl: no picture for step " + std::to_string(index));
        return;
    }
    // Without an Image on the node nothing changes and nothing is logged.
    if (auto* image = node().GetComponent<engine::Image>()) image->sprite = addStepSps[index];
}

}  // namespace core
