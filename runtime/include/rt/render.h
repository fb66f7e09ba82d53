#pragma once
// Draws the display tree into a cairo ARGB32 surface; only dirty regions are redrawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/geom.h"

namespace rt {

class Stage;
class DisplayObject;

class Renderer {
  public:
    Renderer(int width = 800, int height = 480);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Redraws what changed since the last call; returns the stage rectangles redrawn (empty
    // when nothing changed, and then nothing was drawn).
    std::vector<Rect> render(Stage& stage);
    // Draws everything.
    void renderAll(Stage& stage);
    // The pixels (premultiplied ARGB32, cairo's layout).
    const uint8_t* pixels() const;
    int stride() const;
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t pixel(int x, int y) const;  // ARGB
    bool writePng(const std::string& path) const;
    unsigned long objectsDrawn() const { return drawn_; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_, height_;
    unsigned long drawn_ = 0;
};

// Rasterises one object's subtree into an alpha mask of stage pixels over `area` (used by
// hitTestPixels); mask[y * w + x] is the coverage 0..255. With ownOnly, only the object's own
// drawing, without its children.
std::vector<uint8_t> rasterAlpha(DisplayObject& obj, const Rect& area, int& w, int& h,
                                 bool ownOnly = false);

}  // namespace rt
