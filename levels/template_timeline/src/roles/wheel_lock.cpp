/*
 * Builds a combination lock from wheels that show one face per frame. A click turns one wheel and
 * then, if the gate flags are set, compares each wheel's current frame with the answer. A full
 * match sets the solved flags, hides the spent items and plays on to the end, where the reward is
 * offered. Answers are frame numbers, the form wheelFrames makes from a text code, so the faces
 * given there need the same order as those on the wheels.
 */
#include "timeline/wheel_lock.h"

#include <algorithm>

#include <artkit/timeline_controls.h>

namespace timeline {

// "0" comes last, so it sits on frame 10 while "1" to "9" sit on the frames of the same number.
std::vector<std::string> digitFaces() {
    return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
}

std::vector<std::string> letterFaces() {
    std::vector<std::string> faces;
    // Relies on the letters A to Z having consecutive codes, as in ASCII.
    for (char c = 'A'; c <= 'Z'; ++c) faces.emplace_back(1, c);
    return faces;
}

// Gives the 1-based face position of each character: with digitFaces, "105" becomes 1, 10, 5. A
// character without a face becomes 0, which no wheel's frame equals, so a lock with that answer
// cannot open.
std::vector<int> wheelFrames(const std::vector<std::string>& faces, std::string_view code) {
    std::vector<int> frames;
    for (char c : code) {
        auto it = std::find(faces.begin(), faces.end(), std::string(1, c));
        frames.push_back(it == faces.end() ? 0 : static_cast<int>(it - faces.begin()) + 1);
    }
    return frames;
}

Wheel::Wheel(const std::vector<std::string>& faces, uint32_t color, double w, double h,
             ControlStyle style)
    : rt::Clip(std::max<int>(1, static_cast<int>(faces.size()))) {
    for (size_t i = 0; i < faces.size(); ++i) {
        rt::Graphics g;
        // A switch flips its lever by parity, false on frames 1 and 3, true on 2 and 4. A wheel is
        // also given the following face, and the modulo makes the first face follow the last.
        if (style == ControlStyle::Switch)
            artkit::timeline::leverSwitch(g, w, h, i % 2 == 1, faces[i], color);
        else
            artkit::timeline::wheel(g, w, h, faces[i], faces[(i + 1) % faces.size()], color);
        placeArt(static_cast<int>(i) + 1, static_cast<int>(i) + 1, std::move(g));
    }
    setHandCursor(true);
    stop();
}

// Steps one face on and wraps: with ten faces, frame 10 is followed by frame 1.
void Wheel::turn() {
    if (currentFrame() >= totalFrames())
        gotoAndStop(1);
    else
        gotoAndStop(currentFrame() + 1);
}

WheelLock::WheelLock(WheelLockRow row) : RoleClip(row.finalFrame), row_(std::move(row)) {
    placeAnimation(*this, row_.finalFrame, row_.draw);
    for (size_t i = 0; i < row_.answer.size(); ++i) {
        // With wheelX 100, a width of 40 and a gap of 10, the third wheel sits at 200.
        double x = row_.wheelX + static_cast<double>(i) * (row_.wheelW + row_.wheelGap);
        place(
            {.name = row_.control + std::to_string(i + 1),
             .from = 1,
             .to = 1,
             .x = x,
             .y = row_.wheelY,
             .make = [faces = row_.faces, color = row_.color, w = row_.wheelW, h = row_.wheelH,
                      style = row_.style] { return rt::make<Wheel>(faces, color, w, h, style); }});
    }
    placeReward(*this, row_.finalFrame, row_.reward);
    addLabel(row_.finalFrame, "end");
    addFrameScript(1, [this] {
        stop();
        auto* lt = controller();
        if (lt && lt->flags().all(row_.solved)) {
            gotoAndStop("end");
            return;
        }
        // All wheels share one handler, which tells them apart by the event's currentTarget.
        for (size_t i = 0; i < row_.answer.size(); ++i)
            if (auto* wheel = child<Wheel>(row_.control + std::to_string(i + 1)))
                wheel->addEventListener(rt::ev::click, "fun_click1",
                                        bindSelf(&WheelLock::fun_click1));
        setHandCursor(true);
    });
    addFrameScript(row_.finalFrame, [this] {
        stop();
        offerReward(*this, row_.reward);
    });
}

void WheelLock::fun_click1(rt::Event& e) {
    auto* wheel = dynamic_cast<Wheel*>(e.currentTarget);
    auto* lt = controller();
    if (!wheel || !lt) return;
    wheel->turn();
    // The wheel has already turned by now, so unset gates hold back only the check.
    if (!lt->flags().all(row_.gates)) return;
    for (size_t i = 0; i < row_.answer.size(); ++i) {
        auto* w = child<Wheel>(row_.control + std::to_string(i + 1));
        // The first missing or wrong wheel ends the check, with no flag changed.
        if (!w || w->currentFrame() != row_.answer[i]) return;
    }
    for (const auto& f : row_.solved) lt->setFlag(f, true);
    for (const auto& spent : row_.consumesOnSolve)
        if (auto* item = lt->boardItem(spent)) item->setVisible(false);
    auto keep = shared_from_this();  // the wheels leave with frame 1
    gotoAndPlay(2);
}

RoleFacts facts(const WheelLockRow& row) {
    RoleFacts f{.flags = row.gates, .items = row.consumesOnSolve};
    f.flags.insert(f.flags.end(), row.solved.begin(), row.solved.end());
    // Child names have to match those placed by the constructor: two answer entries with control
    // "w" give "w1" and "w2".
    for (size_t i = 0; i < row.answer.size(); ++i)
        f.children.push_back(row.control + std::to_string(i + 1));
    f.add(row.reward);
    return f;
}

}  // namespace timeline
