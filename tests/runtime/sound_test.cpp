/*
 * Plays registered samples through a runtime's mixer into a NullAudioBackend, then compares the
 * channel the caller holds with the voice the backend recorded. Voices are listed in the order of
 * play and stay listed after they stop, so the tests address them by index. The mixer keeps its
 * own hold on playing channels, which is why a sound goes on when its caller drops the channel.
 */
#include "rt/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/runtime.h"
#include "rt/trace.h"

namespace {

// The samples all have the same value; the tests tell sounds apart by their length.
std::shared_ptr<const rt::Pcm> tone(size_t samples) {
    auto pcm = std::make_shared<rt::Pcm>();
    pcm->samples.assign(samples, 1000);
    return pcm;
}

class SoundTest : public ::testing::Test {
  protected:
    SoundTest() {
        previous_ = rt::setTraceSink([this](const std::string& l) { traces.push_back(l); });
        mixer().registerSound("soundBg", tone(2205));
        mixer().registerSound("click", tone(100));
    }
    // The sink captures this fixture, so the previous one goes back before any member is
    // destroyed. Traces made while the runtime shuts down then cannot reach the traces vector,
    // which is destroyed before the runtime.
    ~SoundTest() override { rt::setTraceSink(previous_); }

    rt::SoundMixer& mixer() { return runtime.mixer(); }
    // The downcast holds because the runtime below is built with a NullAudioBackend; giving it
    // another backend would make the cast undefined.
    rt::NullAudioBackend& audio() { return static_cast<rt::NullAudioBackend&>(mixer().backend()); }

    rt::Runtime runtime{rt::Settings{}, std::make_unique<rt::NullAudioBackend>()};
    std::vector<std::string> traces;

  private:
    rt::TraceSink previous_;
};

TEST_F(SoundTest, PlaysALibrarySoundWithLoopsAndVolume) {
    // The loop count is the largest 32-bit signed integer and must reach the voice unaltered, so
    // adding one to it on the way would overflow.
    auto channel = mixer().play("soundBg", 2147483647, 0.8);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(channel->soundName(), "soundBg");
    ASSERT_EQ(audio().voices().size(), 1u);
    const auto& voice = audio().voices()[0];
    EXPECT_EQ(voice.loops, 2147483647);
    EXPECT_DOUBLE_EQ(voice.volume, 0.8);
    EXPECT_EQ(voice.pcm->samples.size(), 2205u);

    channel->setVolume(0.25);
    EXPECT_DOUBLE_EQ(audio().voices()[0].volume, 0.25);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(audio().voices()[0].playing);
    EXPECT_EQ(mixer().playingCount(), 0);
}

TEST_F(SoundTest, UnknownNameTracesAndGivesNoChannel) {
    EXPECT_EQ(mixer().play("nosuchsound"), nullptr);
    // The free function takes the same path as the mixer's method, so each call leaves one trace
    // line.
    EXPECT_EQ(rt::playSound("nosuchsound"), nullptr);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("nosuchsound"), std::string::npos);
    EXPECT_TRUE(audio().voices().empty());
}

TEST_F(SoundTest, StopAllSilencesEverythingIncludingDroppedChannels) {
    auto music = mixer().play("soundBg", 0);
    rt::playSound("click");  // the caller keeps no channel; the sound plays on
    EXPECT_EQ(mixer().playingCount(), 2);
    mixer().stopAll();
    EXPECT_EQ(mixer().playingCount(), 0);
    EXPECT_EQ(audio().playingCount(), 0);
    EXPECT_FALSE(music->playing());
    // A stopped channel stays stopped: volume changes do not touch the old voice.
    music->setVolume(0.5);
    // Voice 0 is the music, still at the volume of 1 that play gives when none is passed.
    EXPECT_DOUBLE_EQ(audio().voices()[0].volume, 1);
}

TEST_F(SoundTest, DropDomainStopsOnlyThatModulesChannels) {
    std::shared_ptr<rt::SoundChannel> hostSound;
    {
        rt::DomainScope scope(3);
        mixer().play("soundBg", 0);  // kept by nobody but the mixer
    }
    hostSound = mixer().play("click");
    mixer().dropDomain(3);
    EXPECT_FALSE(audio().voices()[0].playing);
    EXPECT_TRUE(hostSound->playing());
    // A dropped channel also leaves the mixer's list, not just the speakers.
    ASSERT_EQ(mixer().channels().size(), 1u);
    EXPECT_EQ(mixer().channels()[0], hostSound);
}

TEST_F(SoundTest, MutePlaysEverythingAtVolumeZeroAndKeepsChannelVolumes) {
    auto before = mixer().play("soundBg", 0, 0.6);
    mixer().setMuted(true);
    // Voice 0 started before the mute and voice 1 during it; both must be at zero while the
    // channel still reports its own 0.9.
    auto during = mixer().play("click", 1, 0.9);
    EXPECT_DOUBLE_EQ(audio().voices()[0].volume, 0);
    EXPECT_DOUBLE_EQ(audio().voices()[1].volume, 0);
    EXPECT_DOUBLE_EQ(during->volume(), 0.9);
    during->setVolume(0.4);
    EXPECT_DOUBLE_EQ(audio().voices()[1].volume, 0);
    // Unmuting applies the volumes the channels hold now, so voice 1 gets the 0.4 set during the
    // mute, not the 0.9 it started with.
    mixer().setMuted(false);
    EXPECT_DOUBLE_EQ(audio().voices()[0].volume, 0.6);
    EXPECT_DOUBLE_EQ(audio().voices()[1].volume, 0.4);
}

TEST_F(SoundTest, ChannelOutlivingItsRuntimeDoesNothing) {
    std::shared_ptr<rt::SoundChannel> kept;
    {
        rt::Runtime inner{rt::Settings{}};
        inner.mixer().registerSound("click", tone(10));
        kept = inner.mixer().play("click");
        ASSERT_TRUE(kept->playing());
    }
    EXPECT_FALSE(kept->playing());
    // Nothing is asserted from here on: the calls have to return quietly although the mixer and
    // its backend are gone.
    kept->setVolume(0.3);
    kept->stop();
}

TEST_F(SoundTest, LastRegistrationOfANameWins) {
    // The fixture registered this name with 100 samples, so a length of 7 can come from the new
    // registration alone.
    mixer().registerSound("click", tone(7));
    mixer().play("click");
    EXPECT_EQ(audio().voices().back().pcm->samples.size(), 7u);
    EXPECT_TRUE(mixer().hasSound("click"));
    EXPECT_FALSE(mixer().hasSound("Click"));
}

}  // namespace
