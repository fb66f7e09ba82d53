// Fitting the 800 x 480 stage into a window of any shape.
#include <cmath>

#include "rt/app.h"
#include "rt/stage.h"

namespace rt {

Letterbox letterbox(int windowWidth, int windowHeight) {
    Letterbox fit;
    if (windowWidth <= 0 || windowHeight <= 0) {
        fit.scale = 0;
        return fit;
    }
    const long long w = windowWidth, h = windowHeight;
    if (w * Stage::kHeight >= h * Stage::kWidth) {
        // Wider than the stage (or exactly its shape): bars left and right.
        fit.scale = double(h) / Stage::kHeight;
        fit.height = windowHeight;
        fit.width = int(std::lround(Stage::kWidth * fit.scale));
        fit.x = (windowWidth - fit.width) / 2;
    } else {
        // Taller: bars above and below.
        fit.scale = double(w) / Stage::kWidth;
        fit.width = windowWidth;
        fit.height = int(std::lround(Stage::kHeight * fit.scale));
        fit.y = (windowHeight - fit.height) / 2;
    }
    return fit;
}

Point Letterbox::toStage(Point p) const {
    if (width <= 0 || height <= 0) return {-1, -1};
    // Per axis from the rounded rectangle, so its edges land exactly on the stage's edges.
    return {(p.x - x) * Stage::kWidth / width, (p.y - y) * Stage::kHeight / height};
}

}  // namespace rt
