#pragma once
// A display object that is only drawing. Never a pointer target of its own: it yields its clip.
#include "rt/display_object.h"
#include "rt/graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(Graphics g) : graphics_(std::move(g)) {}
    // Drawing into it marks it for redraw.
    Graphics& graphics();
    const Graphics& graphics() const { return graphics_; }
    Rect contentBounds() const override { return graphics_.bounds(); }
    bool hitContent(Point local) const override { return graphics_.hitTest(local); }

private:
    Graphics graphics_;
};

}  // namespace rt
