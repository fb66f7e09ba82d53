#pragma once
// Drawn contents kept as pixels: a shape or text field that looks the same from frame to frame
// is composited from its last rasterisation instead of being tessellated again.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "rt/geom.h"

namespace rt::render {

// What a raster depends on: the content (a graphics version, which is unique to one recorded
// drawing, or a text naming the whole look of a field) and the transform up to whole pixels.
struct RasterKey {
    unsigned long version = 0;
    std::string look;
    double a = 1, b = 0, c = 0, d = 1, fx = 0, fy = 0;
    bool operator==(const RasterKey&) const = default;
};

struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
};

class RasterCache {
  public:
    using DrawFn = std::function<void(cairo_t*, const Matrix&, double alpha)>;

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Draws content whose device bounds under m are `bounds`, with alpha, from the cache when it
    // can; `draw` paints it with a given matrix and alpha. Content seen for the first time is
    // drawn directly: only what comes back is kept.
    void draw(cairo_t* cr, RasterKey key, const Matrix& m, const Rect& bounds, double alpha,
              const DrawFn& draw);

    // One rendered frame: ages entries, drops long-unused ones, keeps the memory bounded.
    void endFrame();
    size_t bytes() const { return bytes_; }
    size_t entries() const { return entries_.size(); }
    void clear();

  private:
    struct Entry {
        cairo_surface_t* surface = nullptr;  // null: seen once, not kept yet
        int dx = 0, dy = 0;                  // surface origin from the whole-pixel translation
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    void evict(uint64_t kept, uint64_t seen);
    std::unordered_map<RasterKey, Entry, RasterKeyHash> entries_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace rt::render
