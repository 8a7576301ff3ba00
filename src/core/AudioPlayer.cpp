/*
 * Wraps one engine voice, with 0 meaning none; starting again stops the previous voice first.
 */
#include "core/AudioPlayer.h"

#include "engine/Engine.h"

namespace core {

void AudioPlayer::Play() {
    Stop();
    if (clip.empty()) return;
    voice_ = engine::Engine::Current().audio->Play(clip, volume, loop);
}

void AudioPlayer::Stop() {
    if (voice_ == 0) return;
    // OnDestroy also comes through here, possibly when no engine is current.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().audio->Stop(voice_);
    voice_ = 0;
}

bool AudioPlayer::IsPlaying() const {
    return voice_ != 0 && engine::Engine::Current().audio->IsPlaying(voice_);
}

}  // namespace core
