// The synthesised library sounds: audible, within range, silent at their edges, and a music
// loop whose end joins its start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "rt/sound.h"
#include "rt/synth.h"

namespace {

struct SoundCase {
    std::string name;
    std::function<std::shared_ptr<const rt::Pcm>()> make;
    double minSeconds, maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class LibrarySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(LibrarySound, IsAudibleAndWithinRange) {
    const SoundCase& c = GetParam();
    const auto pcm = c.make();
    ASSERT_TRUE(pcm);
    EXPECT_GE(pcm->seconds(), c.minSeconds);
    EXPECT_LE(pcm->seconds(), c.maxSeconds);
    double energy = 0;
    int peak = 0;
    for (int16_t s : pcm->samples) {
        energy += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
    }
    const double rms = std::sqrt(energy / pcm->samples.size());
    EXPECT_GT(rms, 500) << "too quiet to hear";
    // Headroom for several sounds at once: no sound reaches full scale.
    EXPECT_LE(peak, 0.85 * 32767);
    EXPECT_GT(peak, 0.3 * 32767);
}

INSTANTIATE_TEST_SUITE_P(
    Library, LibrarySound,
    ::testing::Values(SoundCase{"soundBg", rt::synth::soundBg, 4, 20},
                      SoundCase{"itemcollect", rt::synth::itemcollect, 0.1, 1.5},
                      SoundCase{"arrowsnd", rt::synth::arrowsnd, 0.1, 1.5},
                      SoundCase{"click", rt::synth::click, 0.005, 0.2},
                      SoundCase{"ShootingSound", rt::synth::ShootingSound, 0.05, 1.0}),
    [](const auto& info) { return info.param.name; });

class Effect : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Effect, StartsAndEndsAtSilence) {
    const auto pcm = GetParam().make();
    ASSERT_FALSE(pcm->samples.empty());
    EXPECT_LT(std::abs(int(pcm->samples.front())), 200);
    EXPECT_LT(std::abs(int(pcm->samples.back())), 200);
}

INSTANTIATE_TEST_SUITE_P(Library, Effect,
                         ::testing::Values(SoundCase{"itemcollect", rt::synth::itemcollect, 0, 0},
                                           SoundCase{"arrowsnd", rt::synth::arrowsnd, 0, 0},
                                           SoundCase{"click", rt::synth::click, 0, 0},
                                           SoundCase{"ShootingSound", rt::synth::ShootingSound, 0,
                                                     0}),
                         [](const auto& info) { return info.param.name; });

TEST(MusicLoop, EndJoinsStartWithoutAClick) {
    const auto music = rt::synth::soundBg();
    const auto& s = music->samples;
    ASSERT_GT(s.size(), 4u);
    const auto step = [&](size_t a, size_t b) { return std::abs(int(s[b]) - int(s[a])); };
    const int jump = step(s.size() - 1, 0);
    // The wrap is no bigger than the steps just before and after it, as in a continuous wave.
    const int around = std::max(step(s.size() - 2, s.size() - 1), step(0, 1));
    EXPECT_LE(jump, 2 * around + 64) << "jump " << jump << ", neighbouring steps " << around;
    EXPECT_LT(jump, 1000);
    // And the loop is not simply silent where it wraps (that would be a gap, not a join).
    double energy = 0;
    for (size_t i = 0; i < 2205; ++i) energy += double(s[i]) * s[i];
    EXPECT_GT(std::sqrt(energy / 2205), 100);
}

TEST(SynthLibrary, RegistersEveryNameWithTheMixer) {
    rt::SoundMixer mixer(std::make_unique<rt::NullAudioBackend>());
    rt::synth::registerLibrary(mixer);
    for (const char* name : {"soundBg", "itemcollect", "arrowsnd", "click", "ShootingSound"})
        EXPECT_TRUE(mixer.hasSound(name)) << name;
}

}  // namespace
