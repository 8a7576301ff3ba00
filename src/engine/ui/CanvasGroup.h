#pragma once
// Settings for a whole subtree: its alpha multiplies the alpha of everything drawn below it
// (nested groups multiply too), `interactable` off disables the buttons and input fields
// below it, and `blocksRaycasts` off lets pointer presses pass through the subtree to what
// lies behind.

#include "engine/Component.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Fields(FieldBinder& b) override;

    // What the enabled groups on `node` and its ancestors allow.
    static float AlphaAt(const Node* node);
    static bool InteractableAt(const Node* node);
    static bool BlocksRaycastsAt(const Node* node);
};

}  // namespace engine
