#pragma once
// Paints a display subtree into a cairo context; shared by the renderer (colour), the pixel
// hit test (alpha masks) and the glow (the silhouette of one object).
#include <cairo.h>

#include <cmath>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"

namespace rt {
class DisplayObject;
class TextField;
class Bitmap;
}  // namespace rt

namespace rt::render {

class RasterCache;

struct PaintOptions {
    bool glow = true;  // draw glow filters
    // Device rectangles to draw; subtrees outside them are skipped. Empty: everything.
    std::vector<Rect> clip;
    const TextField* focus = nullptr;  // the field that shows a caret
    RasterCache* cache = nullptr;      // keeps unchanged contents as pixels
};

class Painter {
  public:
    Painter(cairo_t* cr, PaintOptions options) : cr_(cr), opt_(std::move(options)) {}

    // Paints obj under `m`, its own full transform to device space. With asShape the object's
    // own visibility and alpha are ignored (its silhouette is wanted).
    void paint(DisplayObject& obj, const Matrix& m, bool asShape = false);
    // Paints only obj's own content, opaque, without its children.
    void paintOwn(DisplayObject& obj, const Matrix& m) { paintContent(obj, m, 1); }
    unsigned long drawn() const { return drawn_; }

    // Device bounds of what a subtree draws (with glows and antialiasing), transform m being
    // the object's own concatenated one.
    Rect visualBounds(DisplayObject& obj, const Matrix& m, bool withOwnGlow = true) const;

  private:
    void paintObject(DisplayObject& obj, const Matrix& m, double alpha, bool ownGlow);
    void paintContent(DisplayObject& obj, const Matrix& m, double alpha);
    void paintWithGlow(DisplayObject& obj, const Matrix& m, double alpha);
    bool visibleInClip(const Rect& r) const;

    cairo_t* cr_;
    PaintOptions opt_;
    unsigned long drawn_ = 0;
};

// --- drawing of single contents (draw_graphics.cpp, draw_text_field.cpp) ---
void drawGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha);
void drawBitmap(cairo_t* cr, const Bitmap& b, const Matrix& m, double alpha);
void drawTextField(cairo_t* cr, const TextField& f, const Matrix& m, double alpha, bool caret);

// Glow: how far it reaches past the silhouette, and the blurred, strengthened alpha of an
// ARGB32 surface as an A8 surface (glow.cpp).
int glowReachX(double blurX);
int glowReachY(double blurY);
cairo_surface_t* glowMask(cairo_surface_t* silhouette, double blurX, double blurY, double strength);

// Matrix helpers.
inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
inline bool axisAligned(const Matrix& m) {
    return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
}
// Rounds a rectangle out to whole pixels.
Rect roundOut(const Rect& r);
// Finite and within a range whole-pixel arithmetic can take.
inline bool sane(const Rect& r) {
    constexpr double kLimit = 1e7;
    return std::abs(r.x) < kLimit && std::abs(r.y) < kLimit && r.width < kLimit &&
           r.height < kLimit;
}

}  // namespace rt::render
