/*
 * Records sound requests instead of playing them; only looped clips count as playing, so the voice
 * of a one-shot clip reads as finished at once.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace engine {

int SilentAudio::Play(const std::string& clip, float, bool loop) {
    played.push_back(clip);
    const int voice = nextVoice_++;
    if (loop) looping.push_back(voice);
    return voice;
}

void SilentAudio::Stop(int voice) {
    std::erase(looping, voice);
}

bool SilentAudio::IsPlaying(int voice) const {
    return std::find(looping.begin(), looping.end(), voice) != looping.end();
}

void SilentAudio::PlayMusic(const std::string& clip, bool) {
    music = clip;
}

}  // namespace engine
