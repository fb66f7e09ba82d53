#pragma once
// A vertical scrollbar: a track with a draggable thumb reporting its position 0..1 (0 top).
// Pressing the thumb drags it; pressing the track jumps the thumb there and drags on.
#include <functional>

#include "rt/clip.h"

namespace rt {

class ScrollBar : public Clip {
  public:
    ScrollBar(double height = 200, double width = 16);
    double position() const { return position_; }
    void setPosition(double p);        // does not call the callback
    using DisplayObject::setPosition;  // setPosition(x, y) still places it
    void onScroll(std::function<void(double)> fn) { callback_ = std::move(fn); }
    double trackHeight() const { return height_; }
    double thumbHeight() const { return thumb_; }

  private:
    void redraw();
    void pressed(double stageY);
    void moveThumbTo(double localY);  // a drag or a track press: reports the new position
    double height_, width_, thumb_;
    double position_ = 0;
    std::function<void(double)> callback_;
    double grabOffset_ = 0;
};

}  // namespace rt
