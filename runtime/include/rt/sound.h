#pragma once
// Library sounds by name, channels with volume, stop all. Backends: SDL2_mixer and a null one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Mono 16-bit PCM at kSampleRate.
struct Pcm {
    static constexpr int kSampleRate = 22050;
    std::vector<int16_t> samples;
    double seconds() const { return samples.size() / double(kSampleRate); }
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // loops: how many times in all (1 = once); 0 or less: forever.
    virtual int play(const std::shared_ptr<const Pcm>& pcm, int loops, double volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void stopAll() = 0;
};

// Records what would be heard; tests read it.
class NullAudioBackend : public AudioBackend {
  public:
    struct Voice {
        std::shared_ptr<const Pcm> pcm;
        int loops;
        double volume;
        bool playing;
    };
    int play(const std::shared_ptr<const Pcm>& pcm, int loops, double volume) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    bool playing(int voice) const override;
    void stopAll() override;
    const std::vector<Voice>& voices() const { return voices_; }
    int playingCount() const;

  private:
    std::vector<Voice> voices_;
};

// The backend and mute state, shared with channels so that a channel outliving its mixer
// (or a replaced backend) does nothing.
struct MixerCore {
    std::unique_ptr<AudioBackend> backend;
    bool muted = false;
    unsigned generation = 0;  // bumped when the backend is replaced
};

class SoundChannel {
  public:
    SoundChannel(int voice, int domain) : voice_(voice), domain_(domain) {}
    void stop();
    double volume() const { return volume_; }
    void setVolume(double v);
    bool playing() const;
    int voice() const { return voice_; }
    int domain() const { return domain_; }
    const std::string& soundName() const { return name_; }

  private:
    friend class SoundMixer;
    AudioBackend* backend() const;
    int voice_;
    int domain_;
    double volume_ = 1;
    bool stopped_ = false;
    std::string name_;
    std::weak_ptr<MixerCore> core_;
    unsigned generation_ = 0;
};

class SoundMixer {
  public:
    explicit SoundMixer(std::unique_ptr<AudioBackend> backend);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;
    AudioBackend& backend() { return *core_->backend; }
    // Stops what the old backend plays; its channels go quiet for good.
    void setBackend(std::unique_ptr<AudioBackend> b);

    // A module registers the sounds its library holds; names are per run-time, last one wins.
    void registerSound(const std::string& name, std::shared_ptr<const Pcm> pcm);
    bool hasSound(const std::string& name) const;
    // Plays a library sound; null (and a trace) when the name is unknown.
    std::shared_ptr<SoundChannel> play(const std::string& name, int loops = 1, double volume = 1);
    void stopAll();
    void dropDomain(int domain);  // stops the module's channels
    int playingCount() const;
    // The channels still playing.
    std::vector<std::shared_ptr<SoundChannel>> channels() const;
    void setMuted(bool m);  // --mute: everything plays at volume 0
    bool muted() const { return core_->muted; }

  private:
    void prune();
    std::shared_ptr<MixerCore> core_;
    std::map<std::string, std::shared_ptr<const Pcm>> library_;
    // Held while playing: a sound plays on even when its caller drops the channel.
    std::vector<std::shared_ptr<SoundChannel>> channels_;
};

}  // namespace rt
