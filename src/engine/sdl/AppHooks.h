#pragma once
// What the window tells the game about the app's life, as a phone would: the app goes to the
// background and back (pause), the window loses or gains the input focus, and the app is
// about to quit (the last chance to flush saves). Empty functions are skipped.

#include <functional>

namespace engine {

struct AppHooks {
    std::function<void(bool paused)> OnPause;
    std::function<void(bool focused)> OnFocus;
    std::function<void()> OnQuit;
};

}  // namespace engine
