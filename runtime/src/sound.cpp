/*
 * Plays registered samples by name and hands the caller a channel that steers one playing voice.
 * The mixer owns a shared core with the backend, the mute flag and a generation count. Channels
 * reach that core through a weak pointer and compare generations, so one that outlives the mixer
 * or its backend does nothing. The mixer also lists its channels, and prune() thins that list when
 * a sound starts or a domain is dropped. The null backend only does bookkeeping and stands in when
 * no other is given.
 */
#include "rt/sound.h"

#include <algorithm>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace {
double clampVolume(double v) {
    // NaN fails the comparison and becomes 0, as a negative does; 1.7 becomes 1.
    return v >= 0 ? std::min(v, 1.0) : 0.0;
}
}  // namespace

// --- NullAudioBackend ---

int NullAudioBackend::play(const std::shared_ptr<const Pcm>& pcm, int loops, double volume) {
    // A voice number is its index in voices_, so stopping only clears a flag: erasing an entry
    // would shift the numbers that channels hold.
    voices_.push_back(Voice{pcm, loops, volume, true});
    return static_cast<int>(voices_.size()) - 1;
}

void NullAudioBackend::stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].playing = false;
}

void NullAudioBackend::setVolume(int voice, double volume) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[voice].volume = volume;
}

bool NullAudioBackend::playing(int voice) const {
    return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].playing;
}

void NullAudioBackend::stopAll() {
    for (Voice& v : voices_) v.playing = false;
}

int NullAudioBackend::playingCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

// --- SoundChannel ---

AudioBackend* SoundChannel::backend() const {
    auto core = core_.lock();
    // A voice number means something only to the backend that issued it. A channel of an earlier
    // generation gets null here, or it could steer an unrelated voice.
    if (!core || core->generation != generation_ || !core->backend) return nullptr;
    return core->backend.get();
}

void SoundChannel::stop() {
    if (stopped_) return;
    stopped_ = true;
    if (AudioBackend* b = backend()) b->stop(voice_);
}

void SoundChannel::setVolume(double v) {
    // Kept even while muted, so that setMuted(false) can bring it back. Below, a non-null b
    // implies that core was locked, so reading core->muted is valid.
    volume_ = clampVolume(v);
    auto core = core_.lock();
    if (AudioBackend* b = backend(); b && !stopped_)
        b->setVolume(voice_, core->muted ? 0 : volume_);
}

bool SoundChannel::playing() const {
    if (stopped_) return false;
    AudioBackend* b = backend();
    return b && b->playing(voice_);
}

// --- SoundMixer ---

SoundMixer::SoundMixer(std::unique_ptr<AudioBackend> backend)
    : core_(std::make_shared<MixerCore>()) {
    core_->backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

SoundMixer::~SoundMixer() {
    if (core_->backend) core_->backend->stopAll();
}

void SoundMixer::setBackend(std::unique_ptr<AudioBackend> b) {
    if (core_->backend) core_->backend->stopAll();
    for (const auto& c : channels_) c->stopped_ = true;
    channels_.clear();
    core_->backend = b ? std::move(b) : std::make_unique<NullAudioBackend>();
    // Channels that prune() had already taken off the list were not marked stopped above; the new
    // generation cuts them off as well.
    ++core_->generation;
}

void SoundMixer::registerSound(const std::string& name, std::shared_ptr<const Pcm> pcm) {
    if (!pcm) {
        trace("registerSound: no samples for \"" + name + "\"");
        return;
    }
    library_[name] = std::move(pcm);
}

bool SoundMixer::hasSound(const std::string& name) const {
    return library_.count(name) != 0;
}

std::shared_ptr<SoundChannel> SoundMixer::play(const std::string& name, int loops, double volume) {
    if (!domainAlive(currentDomain())) return nullptr;
    auto found = library_.find(name);
    if (found == library_.end()) {
        trace("sound not found: \"" + name + "\"");
        return nullptr;
    }
    prune();
    volume = clampVolume(volume);
    // Under mute the backend gets 0 while the channel keeps the clamped volume, which setMuted()
    // restores.
    int voice = core_->backend->play(found->second, loops, core_->muted ? 0 : volume);
    auto channel = std::make_shared<SoundChannel>(voice, currentDomain());
    channel->volume_ = volume;
    channel->name_ = name;
    channel->core_ = core_;
    channel->generation_ = core_->generation;
    if (voice < 0) {
        channel->stopped_ = true;  // the backend could not play it: a silent channel
        return channel;
    }
    channels_.push_back(channel);
    return channel;
}

void SoundMixer::stopAll() {
    for (const auto& c : channels_) c->stopped_ = true;
    channels_.clear();
    core_->backend->stopAll();
}

void SoundMixer::dropDomain(int domain) {
    for (const auto& c : channels_) {
        // stop() leaves channels_ alone, so the loop stays valid; prune() erases the stopped ones
        // afterwards.
        if (c->domain() == domain) c->stop();
    }
    prune();
}

int SoundMixer::playingCount() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const auto& c) { return c->playing(); }));
}

std::vector<std::shared_ptr<SoundChannel>> SoundMixer::channels() const {
    std::vector<std::shared_ptr<SoundChannel>> out;
    for (const auto& c : channels_) {
        if (c->playing()) out.push_back(c);
    }
    return out;
}

void SoundMixer::setMuted(bool m) {
    core_->muted = m;
    for (const auto& c : channels_) {
        if (c->playing()) core_->backend->setVolume(c->voice(), m ? 0 : c->volume());
    }
}

void SoundMixer::prune() {
    std::erase_if(channels_, [](const auto& c) { return !c->playing(); });
}

}  // namespace rt
