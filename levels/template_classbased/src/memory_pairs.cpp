/*
 * Runs a pair-matching game on one clip, with the cards standing on frame 1 and the solved picture
 * on the last frame. A click plays a card open through turnCard, which adds its name to tempArr
 * and asks checkmatch to judge. The second pick switches input off, and a timer then rests both
 * cards, clears the picks and switches input on again. Enough matches set solvedFlag and, after a
 * delay of their own, play the clip on from frame 2 to its last frame.
 */
#include "classbased/memory_pairs.h"

#include "classbased/game_mc.h"
#include "rt/runtime.h"

namespace classbased {

namespace {
class Card : public rt::Clip {
  public:
    // At least two frames are made, so the stop on the last frame is never the stop on frame 1 and
    // turnCard has a frame 2 to play from.
    Card(int number, int frames, MemoryPairsPuzzle::CardArt art) : rt::Clip(std::max(2, frames)) {
        for (int f = 1; f <= totalFrames() && art; ++f) {
            rt::Graphics g;
            art(number, f, g);
            placeArt(f, f, std::move(g));
        }
        setMouseChildren(false);
        addFrameScript(1, [this] { stop(); });
        addFrameScript(totalFrames(), [this] { stop(); });
        stop();
    }
};
}  // namespace

MemoryPairsPuzzle::MemoryPairsPuzzle(const Row& row) : RoleClip(row.totalFrames), row_(row) {
    placeFrames(row_.art);
    // Numbers restart at 1 for each side, so the first point of row_.a becomes "a1" and its
    // partner, the first point of row_.b, becomes "b1".
    auto placeCards = [this](char side, const std::vector<rt::Point>& at) {
        for (size_t k = 0; k < at.size(); ++k) {
            int number = static_cast<int>(k) + 1;
            place({.name = side + std::to_string(number),
                   .from = 1,
                   .to = 1,
                   .x = at[k].x,
                   .y = at[k].y,
                   .make = [this, number] {
                       return rt::make<Card>(number, row_.cardFrames, row_.cardArt);
                   }});
        }
    };
    placeCards('a', row_.a);
    placeCards('b', row_.b);
    placeRewards(row_.last.rewards, totalFrames());
    addFrameScript(1, [this] {
        stop();
        // The empty first entry is a placeholder: the picks land at indexes 1 and 2, where
        // checkmatch reads them.
        tempArr = {""};
        mcount = 0;
        // A solved board leaves before any listener is added, so its cards never react.
        if (flag(row_.solvedFlag)) {
            gotoAndStop(totalFrames());
            return;
        }
        for (const auto& name : cards())
            if (auto* c = getChildByName(name))
                c->addEventListener(rt::ev::click, name[0] == 'a' ? "fun1" : "fun2",
                                    [this, name](rt::Event&) { turnCard(name); });
    });
    if (row_.inputOff > 1 && row_.inputOff < totalFrames())
        addFrameScript(row_.inputOff, [this] { inputOff(); });
    if (row_.inputOn > 1 && row_.inputOn < totalFrames())
        addFrameScript(row_.inputOn, [this] { inputOn(); });
    addFrameScript(totalFrames(), [this] { runLastFrame(row_.last); });
}

// These names must match the ones the constructor gives the cards, or the listeners find no child.
std::vector<std::string> MemoryPairsPuzzle::cards() const {
    std::vector<std::string> out;
    for (size_t k = 1; k <= row_.a.size(); ++k) out.push_back("a" + std::to_string(k));
    for (size_t k = 1; k <= row_.b.size(); ++k) out.push_back("b" + std::to_string(k));
    return out;
}

void MemoryPairsPuzzle::turnCard(const std::string& name) {
    auto* c = child<rt::Clip>(name);
    if (!c) return;
    c->gotoAndPlay(2);
    tempArr.push_back(name);
    checkmatch();
}

void MemoryPairsPuzzle::checkmatch() {
    // The placeholder counts too: after one pick the size is 2 and nothing is judged, after the
    // second it is 3.
    if (tempArr.size() < 3) return;
    inputOff();
    const std::string first = tempArr[1], second = tempArr[2];
    // Partners share their number; a card is not its own partner.
    bool match = first != second && first.substr(1) == second.substr(1);
    // The count rises on a match alone, as && stops early otherwise. Picks "a3" and "b3" both
    // leave "3" and rest on cardFrames; "a3" and "b1" go back to frame 1.
    int rest = match ? row_.cardFrames : 1;
    if (match && ++mcount >= row_.matchesToSolve) {
        setFlag(row_.solvedFlag, true);
        for (const auto& name : cards())
            if (auto* c = getChildByName(name)) {
                c->removeEventListener(rt::ev::click, "fun1");
                c->removeEventListener(rt::ev::click, "fun2");
            }
        rt::setTimeout(this, row_.openMs, [this] { gotoAndPlay(2); });
    }
    rt::setTimeout(this, row_.showMs, [this, first, second, rest] {
        inputOn();
        // Cards are looked up by name again, since they may have left the stage with frame 1 by
        // the time the timer fires.
        for (const auto& name : {first, second})
            if (auto* c = child<rt::Clip>(name)) c->gotoAndStop(std::min(rest, c->totalFrames()));
        tempArr = {""};
    });
}

}  // namespace classbased
