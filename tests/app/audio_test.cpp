// The SDL2_mixer backend on the dummy audio driver, and the silent fallback without a device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "rt/sdl_audio.h"
#include "rt/synth.h"
#include "rt/trace.h"

namespace {

// Opens the backend on a chosen SDL driver and collects the trace lines, so that a test can tell a
// real device from the silent fallback.
class AudioTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The backend goes first, while SDL is still up. The sink points into this fixture and
        // must be removed before the fixture dies.
        backend.reset();
        rt::setTraceSink({});
        SDL_Quit();
    }
    void openWith(const char* driver) {
        // The driver is read from the environment when audio opens, so it is set first; the sink
        // also comes first, to catch lines traced during opening.
        setenv("SDL_AUDIODRIVER", driver, 1);
        rt::setTraceSink([this](const std::string& line) { traces.push_back(line); });
        backend = rt::openSdlAudio();
        ASSERT_TRUE(backend);
    }
    bool waitUntilSilent(int voice) {
        // Polls up to 200 times at 10 ms, so it gives up after about two seconds and returns early
        // once the voice ends.
        for (int i = 0; i < 200 && backend->playing(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !backend->playing(voice);
    }

    std::unique_ptr<rt::AudioBackend> backend;
    std::vector<std::string> traces;
};

TEST_F(AudioTest, PlaysStopsAndEndsByItself) {
    openWith("dummy");
    EXPECT_EQ(dynamic_cast<rt::NullAudioBackend*>(backend.get()), nullptr) << "a device opened";
    EXPECT_TRUE(traces.empty());
    const auto click = rt::synth::click();
    const auto music = rt::synth::soundBg();

    const int shot = backend->play(click, 1, 1);
    EXPECT_TRUE(backend->playing(shot));
    EXPECT_TRUE(waitUntilSilent(shot)) << "a 30 ms click played once ends";

    const int loop = backend->play(music, 0, 0.5);  // forever
    // The count is the number of plays: 2 ends by itself, while 0 above goes on until stopped.
    const int twice = backend->play(click, 2, 1);
    EXPECT_TRUE(backend->playing(loop));
    backend->setVolume(loop, 0.2);
    EXPECT_TRUE(waitUntilSilent(twice));
    // The end of one voice must leave the other running, even after its volume was changed.
    EXPECT_TRUE(backend->playing(loop));
    backend->stop(loop);
    EXPECT_FALSE(backend->playing(loop));
    backend->stop(loop);  // twice is harmless
}

TEST_F(AudioTest, MoreVoicesThanChannelsAllGetOne) {
    openWith("dummy");
    const auto music = rt::synth::soundBg();
    std::vector<int> voices;
    // Forty endless voices at once force the backend to provide channels as needed, as none of
    // them frees its own.
    for (int i = 0; i < 40; ++i) voices.push_back(backend->play(music, 0, 0.1));
    for (int v : voices) EXPECT_TRUE(backend->playing(v)) << v;
    // A stopped voice's channel serves a new voice; the old id stays stopped.
    backend->stop(voices[3]);
    const int next = backend->play(music, 0, 0.1);
    EXPECT_TRUE(backend->playing(next));
    // Guards against reused ids: if the new voice took the old number, the stopped one would seem
    // to play again.
    EXPECT_FALSE(backend->playing(voices[3]));
    backend->stopAll();
    for (int v : voices) EXPECT_FALSE(backend->playing(v));
    EXPECT_FALSE(backend->playing(next));
}

TEST_F(AudioTest, EmptySoundNeverPlays) {
    openWith("dummy");
    // Sound without samples and a null pointer must both give an id that can be asked about and is
    // not playing.
    const int v = backend->play(std::make_shared<rt::Pcm>(), 1, 1);
    EXPECT_FALSE(backend->playing(v));
    EXPECT_FALSE(backend->playing(backend->play(nullptr, 1, 1)));
}

TEST_F(AudioTest, NoDeviceGivesOneTraceLineAndTheSilentBackend) {
    openWith("no-such-driver");
    EXPECT_NE(dynamic_cast<rt::NullAudioBackend*>(backend.get()), nullptr);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].rfind("No audio device, sound is off: ", 0), 0u) << traces[0];
    // The silent backend must accept the same calls as a real one.
    backend->stopAll();
}

}  // namespace
