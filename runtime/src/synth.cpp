// Synthesised library sounds. Everything is computed in floating point, normalised to a peak
// and then quantised; every effect starts and ends at silence so none of them clicks.
#include "rt/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace rt::synth {

namespace {

constexpr double kRate = Pcm::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

double midiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Deterministic white noise in -1..1 (the same sound on every run).
class Noise {
  public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return double(state_ >> 11) / double(1ull << 53) * 2 - 1;
    }

  private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Band-pass (state-variable filter); centre and damping may change per sample.
class BandPass {
  public:
    double step(double in, double centreHz, double q) {
        const double f = 2 * std::sin(std::numbers::pi * std::min(centreHz, kRate / 6) / kRate);
        low_ += f * band_;
        const double high = in - low_ - band_ / q;
        band_ += f * high;
        return band_;
    }

  private:
    double low_ = 0, band_ = 0;
};

// Smooth edges: a short rise at the start and a fall at the end of a sound.
void fadeEdges(std::vector<double>& s, double riseSeconds, double fallSeconds) {
    const size_t rise = std::min(s.size(), size_t(riseSeconds * kRate));
    const size_t fall = std::min(s.size(), size_t(fallSeconds * kRate));
    for (size_t i = 0; i < rise; ++i) s[i] *= double(i) / rise;
    for (size_t i = 0; i < fall; ++i) s[s.size() - 1 - i] *= double(i) / fall;
}

std::shared_ptr<const Pcm> quantise(const std::vector<double>& s, double peak) {
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    const double gain = top > 0 ? peak * 32767 / top : 0;
    auto pcm = std::make_shared<Pcm>();
    pcm->samples.reserve(s.size());
    for (double v : s)
        pcm->samples.push_back(int16_t(std::clamp(std::lround(v * gain), -32767l, 32767l)));
    return pcm;
}

// Index in a circular buffer of a time that may be before its start.
size_t wrapIndex(double seconds, size_t length) {
    const long long n = std::llround(seconds * kRate) % static_cast<long long>(length);
    return size_t(n < 0 ? n + static_cast<long long>(length) : n);
}

// A plucked tone mixed into a circular buffer: notes running past the end continue at its
// start, which makes the loop seamless by construction.
void pluckInto(std::vector<double>& loop, double startSeconds, int note, double seconds,
               double level, double decay) {
    const double hz = midiHz(note);
    const size_t n = size_t(seconds * kRate);
    const size_t start = wrapIndex(startSeconds, loop.size());
    const size_t attack = size_t(0.006 * kRate);
    const size_t release = size_t(0.08 * kRate);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        double env = std::exp(-t / decay);
        if (i < attack) env *= double(i) / attack;
        if (i + release > n) env *= double(n - i) / release;
        const double phase = kTwoPi * hz * t;
        const double tone =
            std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        loop[(start + i) % loop.size()] += level * env * tone;
    }
}

// A soft sustained tone with slow swells, also circular.
void padInto(std::vector<double>& loop, double startSeconds, int note, double seconds,
             double level) {
    const double hz = midiHz(note);
    const size_t n = size_t(seconds * kRate);
    const size_t start = wrapIndex(startSeconds, loop.size());
    for (size_t i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double env = std::pow(std::sin(std::numbers::pi * double(i) / n), 2);
        const double tone = std::sin(kTwoPi * hz * t) + 0.15 * std::sin(kTwoPi * 2 * hz * t);
        loop[(start + i) % loop.size()] += level * env * tone;
    }
}

}  // namespace

std::shared_ptr<const Pcm> soundBg() {
    // Four chords of two seconds each at 120 beats a minute: Am, F, C, G.
    constexpr double kBeat = 0.5;
    constexpr int kChords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    std::vector<double> loop(size_t(8 * kRate), 0.0);
    const int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};  // chord tones of the eighth notes
    for (int c = 0; c < 4; ++c) {
        const double at = c * 4 * kBeat;
        const auto& chord = kChords[c];
        // Pad swells overlap into the next chord.
        for (int tone : chord) padInto(loop, at - 0.4, tone, 2.8, 0.10);
        // Bass on beats one and three.
        padInto(loop, at, chord[0] - 12, 1.1, 0.22);
        padInto(loop, at + 2 * kBeat, chord[0] - 12, 1.1, 0.18);
        // Eighth-note arpeggio an octave up, the last note of each bar an octave higher still.
        for (int e = 0; e < 8; ++e) {
            const int note = chord[arpeggio[e]] + 12 + (e == 7 ? 12 : 0);
            pluckInto(loop, at + e * kBeat / 2, note, 0.9, e % 2 ? 0.16 : 0.22, 0.28);
        }
    }
    return quantise(loop, 0.4);
}

std::shared_ptr<const Pcm> itemcollect() {
    // Two quick bell strikes a fifth apart.
    std::vector<double> s(size_t(0.6 * kRate), 0.0);
    const struct {
        double at;
        int note;
    } strikes[] = {{0.0, 84}, {0.085, 91}};
    const double partials[][3] = {{1.0, 1.0, 0.22},
                                  {2.0, 0.45, 0.12},
                                  {3.0, 0.2, 0.08},
                                  {4.2, 0.12, 0.05}};  // ratio, level, decay seconds
    for (const auto& strike : strikes) {
        const size_t start = size_t(strike.at * kRate);
        const double hz = midiHz(strike.note);
        for (size_t i = start; i < s.size(); ++i) {
            const double t = (i - start) / kRate;
            for (const auto& p : partials)
                s[i] += p[1] * std::exp(-t / p[2]) * std::sin(kTwoPi * hz * p[0] * t);
        }
    }
    fadeEdges(s, 0.002, 0.05);
    return quantise(s, 0.7);
}

std::shared_ptr<const Pcm> arrowsnd() {
    // Noise through a band-pass whose centre sweeps up and back down, swelling and fading.
    std::vector<double> s(size_t(0.45 * kRate), 0.0);
    Noise noise;
    BandPass filter;
    for (size_t i = 0; i < s.size(); ++i) {
        const double u = double(i) / s.size();
        const double centre = 500 + 2200 * std::sin(std::numbers::pi * std::pow(u, 0.7));
        const double env = std::pow(std::sin(std::numbers::pi * std::pow(u, 0.6)), 2);
        s[i] = env * filter.step(noise.next(), centre, 1.2);
    }
    fadeEdges(s, 0.005, 0.02);
    return quantise(s, 0.5);
}

std::shared_ptr<const Pcm> click() {
    // A damped high tone with a tick of noise on top.
    std::vector<double> s(size_t(0.03 * kRate), 0.0);
    Noise noise;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        s[i] = std::exp(-t / 0.004) * std::sin(kTwoPi * 1800 * t) +
               0.5 * std::exp(-t / 0.0015) * noise.next();
    }
    fadeEdges(s, 0.0005, 0.005);
    return quantise(s, 0.6);
}

std::shared_ptr<const Pcm> ShootingSound() {
    // A burst of darkened noise over a falling thump.
    std::vector<double> s(size_t(0.3 * kRate), 0.0);
    Noise noise;
    double dark = 0, phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        dark += 0.35 * (noise.next() - dark);
        const double hz = 50 + 130 * std::exp(-t / 0.05);
        phase += kTwoPi * hz / kRate;
        s[i] = 0.9 * std::exp(-t / 0.035) * dark + std::exp(-t / 0.08) * std::sin(phase);
    }
    fadeEdges(s, 0.001, 0.03);
    return quantise(s, 0.8);
}

void registerLibrary(SoundMixer& mixer) {
    // Synthesised once per process: every level load registers the same immutable samples.
    struct Library {
        std::shared_ptr<const Pcm> bg = soundBg(), collect = itemcollect(), arrow = arrowsnd(),
                                   tick = click(), shot = ShootingSound();
    };
    static const Library lib;
    mixer.registerSound("soundBg", lib.bg);
    mixer.registerSound("itemcollect", lib.collect);
    mixer.registerSound("arrowsnd", lib.arrow);
    mixer.registerSound("click", lib.tick);
    mixer.registerSound("ShootingSound", lib.shot);
}

}  // namespace rt::synth
