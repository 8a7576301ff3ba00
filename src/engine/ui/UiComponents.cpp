/*
 * Fills the registry it is handed with string keys for the UI component types and keeps no state
 * of its own, so the same call can set up each registry that needs them.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

// The compiler does not check a key against its type: renaming a class leaves its key unchanged.
void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<RectMask>("RectMask");
    registry.Register<HorizontalLayout>("HorizontalLayout");
    registry.Register<VerticalLayout>("VerticalLayout");
    registry.Register<GridLayout>("GridLayout");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<InputField>("InputField");
}

}  // namespace engine
