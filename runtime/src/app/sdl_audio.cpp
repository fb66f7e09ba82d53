// Library sounds on SDL2_mixer: each Pcm is converted once to the device format while it is
// playing; voices map onto mixer channels, and more channels are allocated when all are busy.
#include "rt/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "rt/trace.h"

namespace rt {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChunk = 1024;
constexpr int kInitialChannels = 16;

// One library sound in the device's format; lives while a voice plays it.
struct DeviceSound {
    // Holding the source keeps its address from being reused while this sound lives, which the
    // lookup by address in sounds_ relies on.
    std::shared_ptr<const Pcm> pcm;
    std::vector<Uint8> data;
    Mix_Chunk* chunk = nullptr;
    ~DeviceSound() {
        if (chunk) Mix_FreeChunk(chunk);  // halts any channel still on it; data is ours
    }
};

// A voice is an id handed to the caller and a channel is a mixer slot that gets reused. voices_
// maps id to channel and owner_ maps back; a voice counts as current only while both agree.
class SdlAudioBackend : public AudioBackend {
  public:
    ~SdlAudioBackend() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        // Voices hold the sounds, so clearing them frees the chunks, which has to happen before
        // the mixer closes.
        voices_.clear();
        sounds_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False with the reason in `error` when there is no device to play on.
    bool open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceChunk) != 0) {
            error = Mix_GetError();
            // Undone here because the destructor does nothing while open_ is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        open_ = true;
        // The device may run at another rate or channel count than requested; deviceSound converts
        // to what is read back here.
        Mix_QuerySpec(&rate_, &format_, &channels_);
        owner_.assign(Mix_AllocateChannels(kInitialChannels), 0);
        return true;
    }

    // Returns a fresh id even on failure; such an id has no entry in voices_, so playing() is
    // false and stop() does nothing.
    int play(const std::shared_ptr<const Pcm>& pcm, int loops, double volume) override {
        reap();
        const int id = nextVoice_++;
        if (!pcm || pcm->samples.empty()) return id;  // nothing to hear; never playing
        std::shared_ptr<DeviceSound> sound = deviceSound(pcm);
        if (!sound) return id;
        const int channel = freeChannel();
        // Set before starting, so the sound does not begin at the volume the channel's last voice
        // left behind.
        Mix_Volume(channel, mixerVolume(volume));
        // The mixer counts repeats after the first pass: loops 3 becomes 2, 1 becomes 0, and 0 or
        // less becomes -1, which is endless.
        if (Mix_PlayChannel(channel, sound->chunk, loops <= 0 ? -1 : loops - 1) < 0) {
            trace(std::string("Sound could not play: ") + Mix_GetError());
            return id;
        }
        owner_[channel] = id;
        voices_[id] = Voice{channel, std::move(sound)};
        return id;
    }

    void stop(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        // A voice can end between reap() and freeChannel() in a later play(), which then gives its
        // channel to a new voice. Without this check a stale id would halt that newer sound.
        if (owns(voice, it->second.channel)) {
            Mix_HaltChannel(it->second.channel);
            owner_[it->second.channel] = 0;
        }
        voices_.erase(it);
    }

    void setVolume(int voice, double volume) override {
        auto it = voices_.find(voice);
        if (it != voices_.end() && owns(voice, it->second.channel))
            Mix_Volume(it->second.channel, mixerVolume(volume));
    }

    bool playing(int voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && owns(voice, it->second.channel) &&
               Mix_Playing(it->second.channel) != 0;
    }

    void stopAll() override {
        Mix_HaltChannel(-1);
        std::fill(owner_.begin(), owner_.end(), 0);
        voices_.clear();
        reap();
    }

  private:
    struct Voice {
        int channel;
        std::shared_ptr<DeviceSound> sound;
    };

    static int mixerVolume(double v) {
        // Out-of-range volumes are clamped; 0.5 gives 64 of the mixer's 128.
        return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
    }

    bool owns(int voice, int channel) const {
        return channel >= 0 && channel < int(owner_.size()) && owner_[channel] == voice;
    }

    // Drops voices that have finished, and the converted sounds nobody plays any more.
    void reap() {
        for (auto it = voices_.begin(); it != voices_.end();) {
            const int channel = it->second.channel;
            if (!owns(it->first, channel) || Mix_Playing(channel) == 0) {
                if (owns(it->first, channel)) owner_[channel] = 0;
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
        // Runs after the loop, so sounds whose last voice was just erased go in the same pass.
        std::erase_if(sounds_, [](const auto& entry) { return entry.second.expired(); });
    }

    // With all 16 channels busy, 32 are allocated and channel 16, the first new one, is returned.
    int freeChannel() {
        for (int c = 0; c < int(owner_.size()); ++c)
            if (Mix_Playing(c) == 0) return c;
        const int first = int(owner_.size());
        owner_.resize(size_t(Mix_AllocateChannels(std::max(1, first) * 2)), 0);
        return first;
    }

    std::shared_ptr<DeviceSound> deviceSound(const std::shared_ptr<const Pcm>& pcm) {
        auto found = sounds_.find(pcm.get());
        if (found != sounds_.end()) {
            if (auto live = found->second.lock(); live && live->pcm == pcm) return live;
        }
        auto sound = std::make_shared<DeviceSound>();
        sound->pcm = pcm;
        const size_t bytes = pcm->samples.size() * sizeof(int16_t);
        SDL_AudioCVT cvt;
        // Negative means failure, 0 that the samples already fit the device, and 1 that a
        // conversion must run.
        const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, Pcm::kSampleRate, format_,
                                             Uint8(channels_), rate_);
        if (needed < 0) {
            trace(std::string("Sound could not be converted: ") + SDL_GetError());
            return nullptr;
        }
        cvt.len = int(bytes);
        // The conversion works in place, so the buffer needs room for its largest stage: 2000
        // bytes of mono going to stereo at the same rate need 4000.
        sound->data.resize(bytes * size_t(std::max(1, cvt.len_mult)));
        std::memcpy(sound->data.data(), pcm->samples.data(), bytes);
        if (needed > 0) {
            cvt.buf = sound->data.data();
            if (SDL_ConvertAudio(&cvt) != 0) {
                trace(std::string("Sound could not be converted: ") + SDL_GetError());
                return nullptr;
            }
            // Trims the spare room, which would otherwise be played after the sound.
            sound->data.resize(size_t(cvt.len_cvt));
        }
        // The chunk points into data without copying it, so data must not be resized from here on.
        sound->chunk = Mix_QuickLoad_RAW(sound->data.data(), Uint32(sound->data.size()));
        if (!sound->chunk) {
            trace(std::string("Sound could not be loaded: ") + Mix_GetError());
            return nullptr;
        }
        sounds_[pcm.get()] = sound;
        return sound;
    }

    bool open_ = false;
    int rate_ = kDeviceRate;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    // Starts at 1 because 0 marks a free channel in owner_.
    int nextVoice_ = 1;
    std::map<int, Voice> voices_;
    std::vector<int> owner_;  // voice on each mixer channel, 0 for none
    // Weak, so the cache shares a sound among simultaneous voices without keeping it alive.
    std::map<const Pcm*, std::weak_ptr<DeviceSound>> sounds_;
};

}  // namespace

std::unique_ptr<AudioBackend> openSdlAudio() {
    auto backend = std::make_unique<SdlAudioBackend>();
    std::string error;
    if (backend->open(error)) return backend;
    trace("No audio device, sound is off: " + error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace rt
