#pragma once
// Scales the stage's pixels into the window's letterbox rectangle (bilinear). Every window pixel
// has one fixed source position, so redrawing part of the window matches the rest exactly.
#include <cstdint>

#include "rt/app.h"

namespace rt {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// 32-bit pixels, 0xXXRRGGBB, rows `stride` bytes apart.
struct PixelBuffer {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

class StageScaler {
  public:
    StageScaler(int sourceWidth, int sourceHeight) : srcW_(sourceWidth), srcH_(sourceHeight) {}

    void setFit(const Letterbox& fit) { fit_ = fit; }
    // The window pixels that a changed stage rectangle reaches (inside the fit rectangle).
    PixelRect reach(double x, double y, double width, double height) const;
    // Redraws window pixels `area` (clipped to the fit rectangle) from the stage's pixels.
    void scale(const uint8_t* source, int sourceStride, const PixelBuffer& window,
               PixelRect area) const;

  private:
    int srcW_, srcH_;
    Letterbox fit_;
};

}  // namespace rt
