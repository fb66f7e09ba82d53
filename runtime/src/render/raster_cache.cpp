/*
 * Composites drawn contents from kept ARGB32 surfaces, looked up by content and by a transform
 * stripped of its whole-pixel shift. The first draw of a key leaves an entry without a surface, a
 * second rasterises into one, and later draws only blend it. endFrame advances the frame counter
 * that draw stamps into entries, and evict compares those stamps with its cut-offs. bytes_ has to
 * follow each surface made or destroyed, because the memory limit is checked against it.
 */
#include "raster_cache.h"

#include "painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace rt::render {

namespace {

constexpr size_t kMaxBytes = 64u << 20;     // all kept rasters together
constexpr double kMaxArea = 1024.0 * 1024;  // larger contents are always drawn directly
constexpr uint64_t kKeepFrames = 900;       // unused this long (30 s of frames): dropped
constexpr uint64_t kSweepEvery = 64;

size_t mix(size_t h, size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

size_t hashDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return std::hash<uint64_t>{}(bits);
}

}  // namespace

size_t RasterKeyHash::operator()(const RasterKey& k) const {
    size_t h = std::hash<unsigned long>{}(k.version);
    h = mix(h, std::hash<std::string>{}(k.look));
    for (double v : {k.a, k.b, k.c, k.d, k.fx, k.fy}) h = mix(h, hashDouble(v));
    return h;
}

RasterCache::~RasterCache() {
    clear();
}

void RasterCache::clear() {
    for (auto& [k, e] : entries_)
        if (e.surface) cairo_surface_destroy(e.surface);
    entries_.clear();
    bytes_ = 0;
}

void RasterCache::draw(cairo_t* cr, RasterKey key, const Matrix& m, const Rect& bounds,
                       double alpha, const DrawFn& drawFn) {
    if (bounds.empty() || !sane(bounds) || bounds.width * bounds.height > kMaxArea) {
        drawFn(cr, m, alpha);
        return;
    }
    // Only the fraction of the translation goes into the key, so a move by whole pixels finds the
    // same raster: tx 12.25 and tx 40.25 both give fx 0.25. floor keeps the fraction from going
    // negative: tx -0.25 gives ix -1 and fx 0.75.
    double ix = std::floor(m.tx), iy = std::floor(m.ty);
    key.a = m.a, key.b = m.b, key.c = m.c, key.d = m.d;
    key.fx = m.tx - ix, key.fy = m.ty - iy;

    auto [it, fresh] = entries_.try_emplace(std::move(key));
    Entry& e = it->second;
    e.lastUse = frame_;
    if (fresh) {
        drawFn(cr, m, alpha);  // once may be all it is ever drawn (a tween between positions)
        return;
    }
    if (!e.surface) {
        int x0 = static_cast<int>(std::floor(bounds.x)),
            y0 = static_cast<int>(std::floor(bounds.y));
        int w = static_cast<int>(std::ceil(bounds.right())) - x0;
        int h = static_cast<int>(std::ceil(bounds.bottom())) - y0;
        e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* sc = cairo_create(e.surface);
        Matrix shifted = m;
        shifted.tx -= x0, shifted.ty -= y0;
        // Drawn at alpha 1 because alpha is not in the key: one raster serves a whole fade, and
        // the alpha is applied when compositing below.
        drawFn(sc, shifted, 1);
        cairo_destroy(sc);
        cairo_surface_flush(e.surface);
        // Kept relative to the whole-pixel translation so the raster can follow it: x0 7 with ix
        // 12 gives dx -5, and a later draw with ix 40 places the surface at 35.
        e.dx = x0 - static_cast<int>(ix), e.dy = y0 - static_cast<int>(iy);
        e.bytes = size_t(cairo_image_surface_get_stride(e.surface)) * h;
        bytes_ += e.bytes;
    }
    cairo_save(cr);
    // The surface already holds device pixels, and its position is a whole number, so it must not
    // be transformed again.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.surface, ix + e.dx, iy + e.dy);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void RasterCache::endFrame() {
    ++frame_;
    // At frame 960 this drops rasters last used before frame 60 and surfaceless entries last seen
    // before frame 896. The test against kKeepFrames stops the unsigned subtraction from wrapping
    // in the early frames.
    if (frame_ % kSweepEvery == 0)
        evict(frame_ > kKeepFrames ? frame_ - kKeepFrames : 0, frame_ - kSweepEvery);
    if (bytes_ > kMaxBytes) {
        // The least recently used go first, until half the budget is left.
        std::vector<std::pair<uint64_t, size_t>> uses;
        for (auto& [k, e] : entries_)
            if (e.surface) uses.emplace_back(e.lastUse, e.bytes);
        std::sort(uses.begin(), uses.end());
        size_t left = bytes_;
        uint64_t cut = 0;
        for (auto& [use, size] : uses) {
            if (left <= kMaxBytes / 2) break;
            left -= size;
            // evict drops what is strictly older than the cut, hence the + 1. Other rasters last
            // used in that same frame go too, so less than half the budget may remain.
            cut = use + 1;
        }
        evict(cut, cut);
    }
}

// Drops kept rasters unused since `kept`, and contents seen once and not since `seen`.
void RasterCache::evict(uint64_t kept, uint64_t seen) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.lastUse < (e.surface ? kept : seen)) {
            if (e.surface) {
                bytes_ -= e.bytes;
                cairo_surface_destroy(e.surface);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::render
