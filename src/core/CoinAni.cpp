/*
 * Looks up the image on its own node at creation.
 */
#include "core/CoinAni.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace core {

void CoinAni::Awake() {
    image = node().GetComponent<engine::Image>();
}

}  // namespace core
