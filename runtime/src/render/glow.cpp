// The glow: the silhouette's alpha blurred by three box passes (close to a gaussian) and
// strengthened.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "painter.h"

namespace rt::render {

namespace {

constexpr int kPasses = 3;

// The negated test also catches NaN. A blur of 10 gives radius 5; 255 and above give 127.
int boxRadius(double blur) {
    if (!(blur > 0)) return 0;
    return std::min(static_cast<int>(std::floor(std::min(blur, 255.0) / 2)), 127);
}

// One box pass along a line of n values spaced `step` apart; outside is transparent.
void boxLine(const uint16_t* in, uint16_t* out, int n, int step, int r) {
    // Slides a window sum, so the cost does not grow with r. For r = 1 and input 0, 90, 0, the sum
    // stays 90 and each output is (90 + 1) / 3 = 30. The buffers must differ, since values are
    // read again from in when they leave the window.
    int width = 2 * r + 1;
    uint32_t sum = 0;
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += in[i * step];
    for (int i = 0; i < n; ++i) {
        out[i * step] = static_cast<uint16_t>((sum + width / 2) / width);
        int add = i + r + 1, drop = i - r;
        if (add < n) sum += in[add * step];
        if (drop >= 0) sum -= in[drop * step];
    }
}

}  // namespace

int glowReachX(double blurX) {
    // Each pass spreads alpha by one radius, so blur 10 reaches 3 * 5 + 1 = 16 pixels, the last
    // one as margin.
    return kPasses * boxRadius(blurX) + 1;
}
int glowReachY(double blurY) {
    return kPasses * boxRadius(blurY) + 1;
}

cairo_surface_t* glowMask(cairo_surface_t* silhouette, double blurX, double blurY,
                          double strength) {
    cairo_surface_flush(silhouette);
    int w = cairo_image_surface_get_width(silhouette);
    int h = cairo_image_surface_get_height(silhouette);
    int stride = cairo_image_surface_get_stride(silhouette);
    const uint8_t* src = cairo_image_surface_get_data(silhouette);

    std::vector<uint16_t> a(size_t(w) * h), tmp(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = src + size_t(y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            std::memcpy(&px, row + x * 4, 4);
            // ARGB32 pixels are native-endian words with alpha in the top byte, so the shift works
            // in either byte order.
            a[size_t(y) * w + x] = static_cast<uint16_t>(px >> 24);
        }
    }
    int rx = boxRadius(blurX), ry = boxRadius(blurY);
    for (int pass = 0; pass < kPasses; ++pass) {
        if (rx > 0) {
            for (int y = 0; y < h; ++y) boxLine(&a[size_t(y) * w], &tmp[size_t(y) * w], w, 1, rx);
            // The swap leaves the newest values in a, even when one direction has no radius and is
            // skipped.
            a.swap(tmp);
        }
        if (ry > 0) {
            for (int x = 0; x < w; ++x) boxLine(&a[x], &tmp[x], h, w, ry);
            a.swap(tmp);
        }
    }

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(mask);
    uint8_t* dst = cairo_image_surface_get_data(mask);
    int mstride = cairo_image_surface_get_stride(mask);
    double k = std::clamp(strength, 0.0, 255.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = a[size_t(y) * w + x] * k;
            // Strength 2 turns 100 into 200, while 200 saturates at 255.
            dst[size_t(y) * mstride + x] = static_cast<uint8_t>(std::min(255.0, v + 0.5));
        }
    // Cairo must be told about pixels written behind its back. The caller destroys the returned
    // mask.
    cairo_surface_mark_dirty(mask);
    return mask;
}

}  // namespace rt::render
