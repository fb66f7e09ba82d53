// Clock, music switch, click sound, pause and the end of a game.
#include <rt/runtime.h>
#include <rt/text_field.h>
#include <rt/trace.h>

#include "timeline/level_timeline.h"
#include "timeline/pause_overlay.h"

namespace timeline {

namespace {
// Pads one-character numbers only: 7 gives "07", 42 stays "42" and 120 stays "120".
std::string twoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}
}  // namespace

// Minutes are not folded into hours, so 75 gives "01:15" and 3600 gives "60:00". Either out
// pointer may be null when the caller wants only the joined text.
std::string LevelTimeline::clockText(int seconds, std::string* mins, std::string* secs) {
    std::string m = twoDigits(seconds / 60), s = twoDigits(seconds % 60);
    if (mins) *mins = m;
    if (secs) *secs = s;
    return m + ":" + s;
}

// Counts before it draws, so a count of 0 shows as 00:01 after the first call. Without a "txt"
// field the count and the stored mins and secs still move on.
void LevelTimeline::timer_fun() {
    ++timerCount;
    std::string text = clockText(timerCount, &mins, &secs);
    if (auto* txt = child<rt::TextField>("txt")) txt->setText(text);
}

void LevelTimeline::setVolume(double v) {
    myTransform = v;
    if (myChannel) myChannel->setVolume(v);
}

void LevelTimeline::setupSound() {
    soundOn = true;
    // The last game's loop ends here: one game, one music loop, in both pause variants.
    if (myChannel) myChannel->stop();
    myMusic = "soundBg";
    myChannel = rt::playSound(myMusic, 1000);
    myTransform = 1;
    if (auto* mute = instance("btnMute")) {
        // With its children out of the pointer's way, a click lands on the button itself. Its
        // frame 1 stands for sound on and frame 2 for muted, as toggleSound keeps it.
        mute->setMouseChildren(false);
        mute->gotoAndStop(1);
    }
    wire("btnMute", &LevelTimeline::toggleSound, "toggleSound");
    wire("pausebut", &LevelTimeline::pauseGame, "pauseGame", false);
    shootingSound = "ShootingSound";
    wire("prev", &LevelTimeline::playSound, "playSound", false);
    wire("nex", &LevelTimeline::playSound, "playSound", false);
    addEventListener(rt::ev::click, "playSound", bind(&LevelTimeline::playSound));
}

void LevelTimeline::toggleSound(rt::Event&) {
    auto* mute = instance("btnMute");
    if (soundOn) {
        setVolume(0);
        soundOn = false;
        if (mute) mute->gotoAndStop(2);
    } else {
        setVolume(1);
        soundOn = true;
        if (mute) mute->gotoAndStop(1);
    }
}

void LevelTimeline::playSound(rt::Event&) {
    // The effect's channel is not kept, so setVolume, which reaches only myChannel, leaves it
    // alone.
    if (!shootingSound.empty()) rt::playSound(shootingSound);
}

void LevelTimeline::pauseGame(rt::Event&) {
    rt::trace("pause");
    pausevar = true;
    if (auto* overlay = instance("pauseMc")) overlay->gotoAndStop(2);
    // Under any other variant the music plays on behind the overlay.
    if (rules_.variants.sound == SoundVariant::MutingPause) {
        setVolume(0);
        soundOn = false;
    }
}

void LevelTimeline::resumeFromPause() {
    setVolume(1);
    soundOn = true;
}

// Ends the clock and the drop handling before the jump to "cong", so neither acts on that frame.
// The music channel is not stopped here, only turned down in the muting variant; setupSound stops
// it when the next game begins.
void LevelTimeline::removeAllFun() {
    rt::clearInterval(timerInt);
    timerInt = 0;
    removeEventListener(rt::ev::mouseUp, "fun_drop");
    if (rules_.variants.sound == SoundVariant::MutingPause) {
        setVolume(0);
        soundOn = false;
        if (auto* mute = instance("btnMute")) mute->gotoAndStop(2);
    }
    gotoAndStop("cong");
}

}  // namespace timeline
