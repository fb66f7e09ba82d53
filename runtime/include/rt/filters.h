#pragma once
// Filters drawn with an object: an outer glow of its silhouette.
#include <cstdint>
#include <optional>

namespace rt {

struct GlowFilter {
    uint32_t color = 0xFFFF00;  // 0xRRGGBB
    double alpha = 1.0;
    double blurX = 6, blurY = 6;
    double strength = 2;  // multiplies the blurred silhouette's alpha, clamped to 1
};

}  // namespace rt
