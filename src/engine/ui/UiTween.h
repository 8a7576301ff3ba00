#pragma once
// Tween shortcuts for UI components. Each tween's target is the component, so it is killed
// with it; like every tween it reads its start value on the frame after it was made.

#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class Text;

namespace tween {

Tween Fade(Image* image, float to, float duration);
Tween Fade(Text* text, float to, float duration);
Tween Fade(CanvasGroup* group, float to, float duration);
Tween FillAmount(Image* image, float to, float duration);
Tween Color(Image* image, engine::Color to, float duration);

}  // namespace tween
}  // namespace engine
