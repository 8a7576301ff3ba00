#pragma once
// One voice of sound effects on the engine's audio: a clip, a volume and a loop flag, started
// and stopped by the audio manager, which keeps these on its host object and reuses them.
// A player without a clip plays nothing. Destroying the player stops its sound.

#include <string>

#include "engine/Component.h"

namespace core {

class AudioPlayer : public engine::Component {
public:
    std::string clip;  // empty: none
    float volume = 1;
    bool loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDestroy() override { Stop(); }

private:
    int voice_ = 0;
};

}  // namespace core
