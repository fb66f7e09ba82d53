// Boards that take parts and locks opened by wheels.
#include <algorithm>

#include "classbased/game_mc.h"
#include "classbased/roles.h"
#include "rt/runtime.h"

namespace classbased {

namespace {
// Draws each frame into fresh graphics and places nothing for a frame the art leaves empty.
void drawFrames(rt::Clip& clip, FrameArt art) {
    if (!art) return;
    for (int f = 1; f <= clip.totalFrames(); ++f) {
        rt::Graphics g;
        art(f, g);
        if (!g.empty()) clip.placeArt(f, f, std::move(g));
    }
}
}  // namespace

SocketPart::SocketPart(int frames, FrameArt art) : rt::Clip(std::max(1, frames)) {
    drawFrames(*this, art);
    addFrameScript(1, [this] { stop(); });
    // A placed part rests in place.
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { stop(); });
    stop();
}

// Shows each part as placed or missing from its flag, and goes straight to the last frame once the
// board is complete. The parameter is moved into row_, so everything after that reads row_.
AssemblyBoard::AssemblyBoard(Row row) : RoleClip(row.totalFrames), row_(std::move(row)) {
    for (const auto& [frame, label] : row_.labels) addLabel(frame, label);
    placeFrames(row_.art);
    placeHit(row_.hit);
    placeButtons(row_.buttons);
    for (const auto& part : row_.parts) {
        int frames = part.frames;
        FrameArt art = part.art;
        // The socket row is held by pointer and used whenever the child is made, so it must
        // outlive the board. With no socket row, a plain SocketPart is made.
        const SocketClip::Row* socket = part.socketRow;
        place({.name = part.socket,
               .from = 1,
               .to = 1,
               .x = part.at.x,
               .y = part.at.y,
               .make = [frames, art, socket]() -> rt::DisplayObjectPtr {
                   if (socket) return rt::make<SocketClip>(*socket);
                   return rt::make<SocketPart>(frames, art);
               }});
    }
    placeRewards(row_.last.rewards, totalFrames());
    addFrameScript(1, [this] {
        stop();
        // Without a completeFlag the board is done when every part's flag is set, which is also
        // true of a board with no parts.
        bool done = row_.completeFlag.empty()
                        ? std::all_of(row_.parts.begin(), row_.parts.end(),
                                      [&](const Part& p) { return flag(p.flag); })
                        : flag(row_.completeFlag);
        if (done) {
            gotoAndStop(totalFrames());
            return;
        }
        for (const auto& part : row_.parts) {
            auto* socket = child<rt::Clip>(part.socket);
            if (!socket) continue;
            // With partsHidden a socket is shown or hidden; otherwise it stays visible and rests
            // on its last frame when filled and on frame 1 when not.
            if (row_.partsHidden)
                socket->setVisible(flag(part.flag));
            else if (flag(part.flag))
                socket->gotoAndStop(socket->totalFrames());
            else
                socket->gotoAndStop(1);
        }
    });
    // The strict bounds keep this script off the first and last frames, which have scripts of
    // their own.
    if (row_.inputOff > 1 && row_.inputOff < totalFrames())
        addFrameScript(row_.inputOff, [this] { inputOff(); });
    if (int on = inputOnFrame(row_.inputOn, totalFrames()); on > 1 && on < totalFrames())
        addFrameScript(on, [this] { inputOn(); });
    if (totalFrames() > 1) addFrameScript(totalFrames(), [this] { runLastFrame(row_.last); });
}

// Turns a code into wheel frames, where the digit 0 stands on frame 10 and characters other than
// digits are skipped: "3-07" gives 3, 10, 7.
std::vector<int> wheelFrames(std::string_view code) {
    std::vector<int> frames;
    for (char c : code)
        if (c >= '0' && c <= '9') frames.push_back(c == '0' ? 10 : c - '0');
    return frames;
}

Wheel::Wheel(int frames, FrameArt art) : rt::Clip(std::max(1, frames)) {
    drawFrames(*this, art);
    setMouseChildren(false);
    addFrameScript(1, [this] { stop(); });
    stop();
}

// Waits on frame 1 if there is a separate arm frame, takes clicks on the arm frame and opens when
// clickFun21 accepts the wheels. The wheels are placed from frame 1 up to the arm frame, so they
// are gone once the opening frames play.
WheelLock::WheelLock(Row row) : RoleClip(row.totalFrames), row_(std::move(row)) {
    placeFrames(row_.art);
    placeHit(row_.hit);
    // The clamp keeps the arm frame on the clip: with 5 frames, 0 becomes 1 and 9 becomes 5.
    const int arm = std::clamp(row_.armFrame, 1, totalFrames());
    for (const auto& c : row_.controls) {
        int frames = row_.wheelFrames;
        FrameArt art = row_.wheelArt;
        place(
            {.name = c.name, .from = 1, .to = arm, .x = c.at.x, .y = c.at.y, .make = [frames, art] {
                 return rt::make<Wheel>(frames, art);
             }});
    }
    placeParts(row_.parts, 1, arm);
    placeRewards(row_.last.rewards, totalFrames());
    // When the arm frame is frame 1, there is no waiting stage and waitFlag is not consulted.
    if (arm > 1)
        addFrameScript(1, [this, arm] {
            stop();
            if (flag(row_.waitFlag)) gotoAndStop(arm);
            showParts(row_.parts);
        });
    addFrameScript(arm, [this, arm] {
        stop();
        if (arm > 1) inputOn();
        // A lock solved earlier skips to the last frame before any wheel gets a listener.
        if (flag(row_.solvedFlag)) {
            gotoAndStop(totalFrames());
            return;
        }
        for (const auto& c : row_.controls) {
            auto* wheel = child<rt::Clip>(c.name);
            if (!wheel) continue;
            wheel->setHandCursor(true);
            rt::Ref<rt::Clip> ref(std::static_pointer_cast<rt::Clip>(wheel->shared_from_this()));
            wheel->addEventListener(rt::ev::click, row_.clickHandler, [this, ref](rt::Event&) {
                auto w = ref.lock();
                if (!w) return;
                if (row_.clickSound)
                    if (GameMc* g = game()) g->playsound("click");
                // A wheel on its last value turns on to its first; a push button stays down.
                if (w->currentFrame() < w->totalFrames())
                    w->gotoAndStop(w->currentFrame() + 1);
                else if (row_.wraps)
                    w->gotoAndStop(1);
                // The whole answer is tested after each click, so no separate confirm step is
                // needed.
                clickFun21();
            });
        }
    });
    if (row_.inputOff > arm && row_.inputOff < totalFrames())
        addFrameScript(row_.inputOff, [this] { inputOff(); });
    if (int on = inputOnFrame(row_.inputOn, totalFrames()); on > arm && on < totalFrames())
        addFrameScript(on, [this] { inputOn(); });
    if (totalFrames() > arm) addFrameScript(totalFrames(), [this] { runLastFrame(row_.last); });
}

// Succeeds when every wheel stands on its wanted frame and every gate flag is set; until then it
// returns false and changes nothing.
bool WheelLock::clickFun21() {
    for (size_t i = 0; i < row_.controls.size(); ++i) {
        auto* wheel = child<rt::Clip>(row_.controls[i].name);
        // A wheel beyond the end of the answer must stand on frame 1: with the answer 3, 10 and
        // three wheels, the third wants 1.
        int want = i < row_.answer.size() ? row_.answer[i] : 1;
        if (!wheel || wheel->currentFrame() != want) return false;
    }
    // With the right wheels but an unset gate the lock stays shut, and the next click tests again.
    for (const auto& g : row_.gates)
        if (!flag(g)) return false;
    if (GameMc* g = game())
        for (int item : row_.consumeOnSolve) g->visiblefalse(item);
    setFlag(row_.solvedFlag, row_.storeSolved);
    // The wheels go dead before the delay starts, so clicks during it cannot spoil the answer or
    // solve the lock twice.
    for (const auto& c : row_.controls)
        if (auto* wheel = child<rt::Clip>(c.name)) {
            wheel->removeEventListener(rt::ev::click, row_.clickHandler);
            wheel->setHandCursor(false);
        }
    // The opening frame is either a resting place or the start of an animation, as openStops
    // decides.
    rt::setTimeout(this, row_.openDelayMs, [this] {
        if (row_.openStops)
            gotoAndStop(row_.openFrame);
        else
            gotoAndPlay(row_.openFrame);
    });
    return true;
}

}  // namespace classbased
