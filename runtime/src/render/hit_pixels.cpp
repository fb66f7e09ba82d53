// Pixel-precise overlap: both subtrees rasterised to coverage masks in stage pixels.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "painter.h"
#include "rt/container.h"
#include "rt/render.h"

namespace rt {

namespace {

// A pixel counts as drawn above this coverage (of 255).
constexpr uint8_t kDrawnThreshold = 8;
// Masks larger than this on a side are cut: no drawn overlap test needs more.
constexpr int kMaxSide = 4096;

}  // namespace

std::vector<uint8_t> rasterAlpha(DisplayObject& obj, const Rect& area, int& w, int& h,
                                 bool ownOnly) {
    w = h = 0;
    if (!(area.width > 0 && area.height > 0) || !render::sane(area)) return {};
    double x0 = std::floor(area.x), y0 = std::floor(area.y);
    w = std::clamp(static_cast<int>(std::ceil(area.right()) - x0), 0, kMaxSide);
    h = std::clamp(static_cast<int>(std::ceil(area.bottom()) - y0), 0, kMaxSide);
    if (w == 0 || h == 0) return {};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(surface);
    // No antialiasing: shapes that only share an edge never share a pixel.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    render::PaintOptions opt;
    opt.glow = false;
    render::Painter painter(cr, opt);
    // The object is tested as drawn, whatever its own visibility and alpha.
    Matrix m = Matrix::translate(-x0, -y0) * obj.concatenatedMatrix();
    if (ownOnly)
        painter.paintOwn(obj, m);
    else
        painter.paint(obj, m, true);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    std::vector<uint8_t> mask(size_t(w) * h);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) std::memcpy(&mask[size_t(y) * w], data + size_t(y) * stride, w);
    cairo_surface_destroy(surface);
    return mask;
}

bool DisplayObject::hitTestPixels(DisplayObject& other) {
    Rect a = getBounds(), b = other.getBounds();
    if (a.empty() || b.empty()) return false;
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), bt = std::min(a.bottom(), b.bottom());
    if (r <= l || bt <= t) return false;
    Rect area{l, t, r - l, bt - t};
    int w1, h1, w2, h2;
    std::vector<uint8_t> mine = rasterAlpha(*this, area, w1, h1);
    std::vector<uint8_t> theirs = rasterAlpha(other, area, w2, h2);
    if (mine.empty() || w1 != w2 || h1 != h2) return false;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i] > kDrawnThreshold && theirs[i] > kDrawnThreshold) return true;
    return false;
}

}  // namespace rt
