#include "rt/scrollbar.h"

#include <algorithm>

#include "rt/stage.h"

namespace rt {

namespace {
constexpr const char* kPress = "scrollbarPress";
constexpr const char* kMove = "scrollbarMove";
constexpr const char* kRelease = "scrollbarRelease";
constexpr const char* kLeave = "scrollbarLeave";
}  // namespace

ScrollBar::ScrollBar(double height, double width)
    : Clip(1), height_(std::max(height, 1.0)), width_(std::max(width, 1.0)) {
    // A fifth of the track, never shorter than it is wide (nor longer than the track).
    thumb_ = std::min(height_, std::max(height_ / 5, width_));
    setHandCursor(true);
    setMouseChildren(false);
    addEventListener(ev::mouseDown, kPress, [this](Event& e) { pressed(e.stageY); });
    redraw();
}

void ScrollBar::setPosition(double p) {
    p = std::clamp(p, 0.0, 1.0);
    if (p == position_) return;
    position_ = p;
    redraw();
}

void ScrollBar::redraw() {
    Graphics& g = graphics();
    g.clear();
    const double radius = width_ / 2;
    // Track: a light groove with a darker edge.
    g.lineStyle(1, 0x5A5A5A);
    g.beginFill(0xD8D8D8);
    g.drawRoundRect(0, 0, width_, height_, radius);
    g.endFill();
    // Thumb: a raised dark bar with three grip lines.
    const double top = position_ * (height_ - thumb_);
    g.lineStyle(1, 0x202020);
    g.beginLinearFill({{0, 0x8A8A8A}, {1, 0x4A4A4A}}, 0, top, width_, top);
    g.drawRoundRect(1, top + 1, width_ - 2, thumb_ - 2, radius);
    g.endFill();
    const double mid = top + thumb_ / 2;
    g.lineStyle(1, 0xE0E0E0);
    for (int k = -1; k <= 1; ++k) {
        g.moveTo(width_ * 0.3, mid + k * 4);
        g.lineTo(width_ * 0.7, mid + k * 4);
    }
    g.lineStyle();
    invalidate();
}

void ScrollBar::pressed(double stageY) {
    Stage* s = stage();
    if (!s) return;
    const double y = globalToLocal({0, stageY}).y;
    const double top = position_ * (height_ - thumb_);
    if (y >= top && y <= top + thumb_) {
        grabOffset_ = y - top;  // keep the thumb where it was taken
    } else {
        grabOffset_ = thumb_ / 2;  // the track: the thumb's middle jumps to the pointer
        moveThumbTo(y);
    }
    s->addStageListener(ev::mouseMove, kMove, this, [this](Event& e) {
        moveThumbTo(globalToLocal({e.stageX, e.stageY}).y);
    });
    // Stage listeners live on the stage: while one runs, `s` is alive.
    auto end = [s](Event&) {
        s->removeStageListener(ev::mouseMove, kMove);
        s->removeStageListener(ev::mouseUp, kRelease);
        s->removeStageListener(ev::mouseLeave, kLeave);
    };
    s->addStageListener(ev::mouseUp, kRelease, this, end);
    s->addStageListener(ev::mouseLeave, kLeave, this, end);
}

void ScrollBar::moveThumbTo(double localY) {
    const double travel = height_ - thumb_;
    const double p = travel > 0 ? std::clamp((localY - grabOffset_) / travel, 0.0, 1.0) : 0.0;
    if (p == position_) return;
    position_ = p;
    redraw();
    if (callback_) callback_(position_);
}

}  // namespace rt
