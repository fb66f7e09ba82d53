/*
 * Maps changed stage areas to window pixels and repaints just those through cairo. A caller sets
 * the fit rectangle first, turns a changed stage rectangle into a window area with reach(), and
 * passes that area to scale(); both derive their factors from the same fit_ and source size, so
 * they agree.
 */
#include "stage_scaler.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace rt {

PixelRect StageScaler::reach(double x, double y, double width, double height) const {
    if (fit_.width <= 0 || fit_.height <= 0) return {};
    // A stage pixel reaches the window pixels that sample within one pixel of it.
    const double sx = double(fit_.width) / srcW_, sy = double(fit_.height) / srcH_;
    // With a fit twice the source width, x = 10 and width = 5 give columns 18 to 32 after fit_.x.
    // A rectangle wholly outside the stage comes out inverted, which empty() reports.
    PixelRect r;
    r.x0 = fit_.x + std::max(0, int(std::floor((x - 1) * sx)));
    r.y0 = fit_.y + std::max(0, int(std::floor((y - 1) * sy)));
    r.x1 = fit_.x + std::min(fit_.width, int(std::ceil((x + width + 1) * sx)));
    r.y1 = fit_.y + std::min(fit_.height, int(std::ceil((y + height + 1) * sy)));
    return r;
}

void StageScaler::scale(const uint8_t* source, int sourceStride, const PixelBuffer& window,
                        PixelRect area) const {
    area.x0 = std::max({area.x0, fit_.x, 0});
    area.y0 = std::max({area.y0, fit_.y, 0});
    area.x1 = std::min({area.x1, fit_.x + fit_.width, window.width});
    area.y1 = std::min({area.y1, fit_.y + fit_.height, window.height});
    if (area.empty()) return;
    // The stage is opaque: both sides as RGB24, copied with the source operator.
    cairo_surface_t* from = cairo_image_surface_create_for_data(
        const_cast<uint8_t*>(source), CAIRO_FORMAT_RGB24, srcW_, srcH_, sourceStride);
    cairo_surface_t* to = cairo_image_surface_create_for_data(
        window.pixels, CAIRO_FORMAT_RGB24, window.width, window.height, window.stride);
    cairo_t* cr = cairo_create(to);
    // Clip before translating and scaling, because `area` is in window pixels.
    cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    cairo_clip(cr);
    cairo_translate(cr, fit_.x, fit_.y);
    cairo_scale(cr, double(fit_.width) / srcW_, double(fit_.height) / srcH_);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Without padding, bilinear samples at the border would mix in transparent black and darken
    // the edge.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(to);
    cairo_surface_destroy(to);
    cairo_surface_destroy(from);
}

}  // namespace rt
