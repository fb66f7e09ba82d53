/*
 * Keeps one ARGB32 surface from frame to frame and repaints the parts the stage reports as
 * changed. render takes the dirty rectangles, normalise reduces them to a few whole-pixel ones,
 * and Impl::draw clears and paints inside those. renderAll uses the same path with an empty list,
 * which stands for the whole surface. The pixel readers and the PNG writer work on that same
 * surface, which is flushed after each draw.
 */
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "painter.h"
#include "raster_cache.h"
#include "rt/render.h"
#include "rt/stage.h"
#include "rt/text_field.h"

namespace rt {

namespace {

constexpr uint32_t kBackground = 0x101010;
// Past this many separate rectangles, or this share of the stage, one redraw is cheaper.
constexpr size_t kMaxRects = 8;
constexpr double kFullShare = 0.6;

// Inclusive comparisons make rectangles that only share an edge count as touching: {0,0,10,10} and
// {10,0,5,10} become {0,0,15,10}.
bool touches(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

Rect hull(const Rect& a, const Rect& b) {
    double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t};
}

// Whole-pixel rectangles inside the surface; touching ones merged.
std::vector<Rect> normalise(const std::vector<Rect>& in, int width, int height) {
    std::vector<Rect> out;
    for (const Rect& r : in) {
        // Written as a negated test so that a NaN size is rejected along with zero and negative
        // ones.
        if (!(r.width > 0 && r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
            !std::isfinite(r.width) || !std::isfinite(r.height))
            continue;
        double l = std::max(0.0, std::floor(r.x)), t = std::max(0.0, std::floor(r.y));
        double rr = std::min(double(width), std::ceil(r.right()));
        double b = std::min(double(height), std::ceil(r.bottom()));
        if (rr > l && b > t) out.push_back({l, t, rr - l, b - t});
    }
    // Starts over after each merge, because the grown hull may now touch a rectangle it was
    // already compared with, and the erase has shifted the indices. Each merge removes one
    // rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < out.size() && !merged; ++i)
            for (size_t j = i + 1; j < out.size(); ++j)
                if (touches(out[i], out[j])) {
                    out[i] = hull(out[i], out[j]);
                    out.erase(out.begin() + long(j));
                    merged = true;
                    break;
                }
    }
    double area = 0;
    for (const Rect& r : out) area += r.width * r.height;
    // The rectangles no longer overlap here, so their areas simply add up. On a 100 by 100
    // surface, more than 6000 pixels means a full redraw, while nine small rectangles with less
    // area become just their common hull.
    if (out.size() > kMaxRects || area > kFullShare * width * height) {
        Rect all = out.empty() ? Rect{} : out[0];
        for (const Rect& r : out) all = hull(all, r);
        if (area > kFullShare * width * height) all = {0, 0, double(width), double(height)};
        out = {all};
    }
    return out;
}

}  // namespace

struct Renderer::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    render::RasterCache cache;

    // Clears `rects` (all when empty) to the background and paints the tree inside them.
    unsigned long draw(Stage& stage, const std::vector<Rect>& rects, int w, int h) {
        // cairo_clip can only shrink the clip, so without the matching restore each frame would be
        // confined to the areas of earlier ones. The path is not part of the saved state, so it is
        // emptied separately before the clip is built.
        cairo_save(cr);
        cairo_new_path(cr);
        if (rects.empty()) {
            cairo_rectangle(cr, 0, 0, w, h);
        } else {
            for (const Rect& r : rects) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        }
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, ((kBackground >> 16) & 0xFF) / 255.0,
                             ((kBackground >> 8) & 0xFF) / 255.0, (kBackground & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

        render::PaintOptions opt;
        // A single rectangle covering the surface leaves opt.clip empty, which already means
        // everything, so subtrees need no test against it.
        bool whole = rects.size() == 1 && rects[0] == Rect{0, 0, double(w), double(h)};
        if (!whole) opt.clip = rects;
        opt.focus = stage.focus();
        opt.cache = &cache;
        render::Painter painter(cr, std::move(opt));
        painter.paint(stage, stage.localMatrix());
        cairo_restore(cr);
        // The cache ages once per actual draw. A render call that returns early does not count, so
        // the cache's limits are in drawn frames, not elapsed time.
        cache.endFrame();
        cairo_surface_flush(surface);
        return painter.drawn();
    }
};

// Sizes below 1 become 1. The background is painted at once so that areas a first partial render
// leaves alone are not transparent.
Renderer::Renderer(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(std::max(1, width)), height_(std::max(1, height)) {
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    impl_->cr = cairo_create(impl_->surface);
    cairo_set_source_rgb(impl_->cr, ((kBackground >> 16) & 0xFF) / 255.0,
                         ((kBackground >> 8) & 0xFF) / 255.0, (kBackground & 0xFF) / 255.0);
    cairo_paint(impl_->cr);
    cairo_surface_flush(impl_->surface);
}

Renderer::~Renderer() {
    cairo_destroy(impl_->cr);
    cairo_surface_destroy(impl_->surface);
}

// Returns the rectangles that were redrawn, clipped to the surface. An empty result means nothing
// was painted, and drawn_ then still holds the count of the last draw.
std::vector<Rect> Renderer::render(Stage& stage) {
    std::vector<Rect> dirty = stage.takeDirty();
    if (dirty.empty()) return {};
    std::vector<Rect> rects = normalise(dirty, width_, height_);
    if (rects.empty()) return {};
    drawn_ = impl_->draw(stage, rects, width_, height_);
    return rects;
}

void Renderer::renderAll(Stage& stage) {
    drawn_ = impl_->draw(stage, {}, width_, height_);
}

// Pixels are premultiplied 32-bit values in native byte order with alpha in the top byte. Step
// from row to row by stride(), not by width times 4.
const uint8_t* Renderer::pixels() const {
    return cairo_image_surface_get_data(impl_->surface);
}

int Renderer::stride() const {
    return cairo_image_surface_get_stride(impl_->surface);
}

uint32_t Renderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    uint32_t p;
    std::memcpy(&p, pixels() + size_t(y) * stride() + size_t(x) * 4, 4);
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    // Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255
    // + 64) / 128 = 128. Alpha 0 has returned earlier, so the division is defined.
    auto un = [&](int shift) { return (((p >> shift) & 0xFF) * 255 + a / 2) / a; };
    return a << 24 | un(16) << 16 | un(8) << 8 | un(0);
}

bool Renderer::writePng(const std::string& path) const {
    // Written beside and renamed, so a reader never sees half a file.
    std::string tmp = path + ".tmp";
    // If writing or renaming fails, the temporary file is removed and a file already at `path`
    // stays as it was.
    if (cairo_surface_write_to_png(impl_->surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace rt
