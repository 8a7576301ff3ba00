#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};

// Maps 0..1 to the mixer's integer scale, so 0.5 gives half of MIX_MAX_VOLUME.
int MixVolume(float v) {
    // Callers may ask for more than full volume (2.0); the mixer tops out at full.
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::SdlAudio(const Resources& resources) : resources_(resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        LogWarning(std::string("no audio device, sound is off: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) < 0) {
        LogWarning(std::string("no audio device, sound is off: ") + Mix_GetError());
        // Undo the steps that succeeded here, since the destructor does nothing while open_ is
        // false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by what the mixer really allocated; 0 marks a channel that has played nothing, as
    // voices start at 1.
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback must end before the chunks are freed, because channels read their samples from
    // them.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    // A missing or broken clip is reported once and then stays silent.
    Mix_Chunk* chunk = nullptr;
    auto file = resources_.Locate("Audios/" + name, kClipExtensions);
    if (!file) {
        LogWarning("sound '" + name + "': no Audios/" + name + ".wav or .ogg in the resources");
    } else if (!(chunk = Mix_LoadWAV(file->string().c_str()))) {
        LogError(file->string() + ": not a sound SDL_mixer can read: " + Mix_GetError());
    }
    // A null is stored too, which is what keeps a failed clip from being looked up and logged
    // again.
    clips_.emplace(name, chunk);
    return chunk;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!open_) return silent_.Play(clip, volume, loop);
    Mix_Chunk* chunk = Clip(clip);
    // Voice 0 means nothing was started; Stop and IsPlaying match no channel for it.
    if (!chunk) return 0;
    // Every channel busy: this one is dropped, as a burst of the same sound would drown it.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
    // A channel keeps its last volume, so it is set for each sound, once the mixer has picked the
    // channel.
    Mix_Volume(channel, MixVolume(volume));
    // Overwriting the entry retires the old voice: if voice 9 takes the channel of finished voice
    // 5, Stop(5) no longer touches it.
    channelVoice_[static_cast<size_t>(channel)] = nextVoice_;
    return nextVoice_++;
}

void SdlAudio::Stop(int voice) {
    if (!open_) return silent_.Stop(voice);
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (voice > 0 && channelVoice_[ch] == voice) Mix_HaltChannel(static_cast<int>(ch));
}

bool SdlAudio::IsPlaying(int voice) const {
    if (!open_) return silent_.IsPlaying(voice);
    // An entry outlives its sound, so a match alone is not enough and the mixer is asked as well.
    for (size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (voice > 0 && channelVoice_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) != 0;
    return false;
}

float SdlAudio::ClipLength(const std::string& clip) const {
    if (!open_) return silent_.ClipLength(clip);
    Mix_Chunk* chunk = Clip(clip);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    // Loaded chunks are already in the output format. With 16-bit stereo at 22050 Hz a frame is 4
    // bytes, so 88200 bytes last one second.
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * freq);
}

void SdlAudio::PlayMusic(const std::string& clip, bool loop) {
    if (!open_) return silent_.PlayMusic(clip, loop);
    // The old track ends even if the new one turns out to be missing.
    StopMusic();
    auto file = resources_.Locate("Audios/" + clip, kClipExtensions);
    if (!file) {
        LogWarning("music '" + clip + "': no Audios/" + clip + ".wav or .ogg in the resources");
        return;
    }
    music_ = Mix_LoadMUS(file->string().c_str());
    if (!music_) {
        LogError(file->string() + ": not music SDL_mixer can read: " + Mix_GetError());
        return;
    }
    // Here the count is of plays, so once is 1; for Mix_PlayChannel it is of repeats, so once is
    // 0.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
    if (!open_) return silent_.StopMusic();
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Cleared so that a second stop or the destructor does not free the track again.
    music_ = nullptr;
}

void SdlAudio::SetMusicVolume(float v) {
    if (!open_) return silent_.SetMusicVolume(v);
    Mix_VolumeMusic(MixVolume(v));
}

void SdlAudio::Vibrate(int) {
    ++vibrations_;
}

}  // namespace engine
