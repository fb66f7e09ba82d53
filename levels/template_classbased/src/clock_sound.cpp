// The clock, the pause, the music switch and effect sounds.
#include <climits>

#include "classbased/game_mc.h"
#include "rt/runtime.h"
#include "rt/text_field.h"
#include "rt/trace.h"

namespace classbased {

namespace {
constexpr int kForever = INT_MAX;  // 2^31 - 1 loops
}

void GameMc::interaction() {
    // The id is kept so that removel can clear the interval. Pausing does not clear it; timerfun
    // returns early instead.
    id = rt::setInterval(this, 1000, [this] { timerfun(); });
    if (!(sharedobj && sharedobj->has("saved")))
        if (auto* t = child<rt::TextField>("timeText")) t->setText("0:0");
    if (auto* mute = child<rt::Clip>("btnMute")) {
        mute->setHandCursor(true);
        mute->addEventListener(rt::ev::click, "soundActions",
                               [this](rt::Event&) { soundActions(); });
    }
    if (auto* pause = getChildByName("pausebut"))
        pause->addEventListener(rt::ev::mouseDown, "pauseGame",
                                [this](rt::Event&) { pauseGame(); });
}

// Runs 200 ms after startgame has switched the music on, so it tests bgsoundon again: a switch
// turned off in between leaves the music silent and the button on frame 2.
void GameMc::createMusic() {
    data_->gsound = "soundBg";
    auto* mute = child<rt::Clip>("btnMute");
    if (data_->bgsoundon) {
        rt::playSound(data_->gsound, kForever);
        if (mute) mute->gotoAndStop(1);
    } else {
        if (mute) mute->gotoAndStop(2);
        rt::runtime().mixer().stopAll();
    }
}

void GameMc::timerfun() {
    if (pausevar) return;
    data_->timeCount += 1;
    storeSet("timeCount", static_cast<int>(data_->timeCount));
    storeSet("saved", "saved");
    // With timeCount 75 the text is "01:15", so min becomes "01" and sec "15". The store gets the
    // raw 75.
    const std::string shown = clockText(data_->timeCount);
    min = shown.substr(0, shown.find(':'));
    sec = shown.substr(shown.find(':') + 1);
    if (auto* text = child<rt::TextField>("timeText")) text->setText(shown);
}

void GameMc::playsound(const std::string& name) {
    if (!data_->effctsound) return;
    rt::playSound(name, 1, data_->volumse);
}

// A set pausevar stops the count, not the interval. stopAll also ends the music, which soundreset
// starts again.
void GameMc::pauseGame() {
    rt::trace("pause");
    pausevar = true;
    if (auto* overlay = child<rt::Clip>("pauseMc")) overlay->gotoAndStop(2);
    rt::runtime().mixer().stopAll();
}

// Clearing bgsoundon first forces soundActions into its starting branch, so music is on afterwards
// whatever the switch showed before.
void GameMc::soundreset() {
    pausevar = false;
    data_->bgsoundon = false;
    soundActions();
}

void GameMc::soundActions() {
    auto* mute = child<rt::Clip>("btnMute");
    if (data_->bgsoundon) {
        rt::runtime().mixer().stopAll();
        if (mute) mute->gotoAndStop(2);
        data_->bgsoundon = false;
    } else {
        if (mute) mute->gotoAndStop(1);
        data_->bgsoundon = true;
        // gsound is empty until createMusic has first named the track.
        if (!data_->gsound.empty()) rt::playSound(data_->gsound, kForever);
    }
}

}  // namespace classbased
