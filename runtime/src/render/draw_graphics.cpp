// Replays recorded Graphics with cairo, and draws bitmaps.
#include <algorithm>
#include <cmath>

#include "painter.h"
#include "rt/bitmap.h"
#include "text_cache.h"

namespace rt::render {

namespace {

// Takes the colour as 0xRRGGBB: 0xFF8000 gives red 1, green 128/255 and blue 0.
void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0));
}

// The fill's pattern in the shape's own coordinates; `toPattern` maps the user space the
// path is built in back to those coordinates.
cairo_pattern_t* gradient(const Fill& f, double alpha, const cairo_matrix_t* toPattern) {
    // The caller owns the returned pattern and must destroy it. A radial gradient grows from
    // radius 0 to f.r around the one centre.
    cairo_pattern_t* p = f.kind == Fill::Kind::Linear
                             ? cairo_pattern_create_linear(f.x0, f.y0, f.x1, f.y1)
                             : cairo_pattern_create_radial(f.x0, f.y0, 0, f.x0, f.y0, f.r);
    for (const GradientStop& s : f.stops) {
        uint32_t c = s.color;
        cairo_pattern_add_color_stop_rgba(
            p, std::clamp(s.offset, 0.0, 1.0), ((c >> 16) & 0xFF) / 255.0,
            ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, std::clamp(s.alpha * alpha, 0.0, 1.0));
    }
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    // Cairo's pattern matrix runs from user space to pattern space, hence the inverse of the
    // drawing matrix. Null means that user space already is the shape's own space.
    if (toPattern) cairo_pattern_set_matrix(p, toPattern);
    return p;
}

// Builds the path in device space with vertices snapped to pixels: edges of fills on pixel
// edges, odd-width lines on pixel centres, so axis-aligned drawing stays crisp.
void snappedPath(cairo_t* cr, const PathCmd& path, const Matrix& m, double offset) {
    // With offset 0, 10.3 goes to 10 and 10.6 to 11; with offset 0.5, both go to 10.5, the centre
    // of pixel 10.
    auto snap = [offset](double v) { return std::floor(v - offset + 0.5) + offset; };
    // How far snapping moved the latest end point. The next curve shifts its first control by the
    // same amount, so its starting tangent is kept.
    double lastDx = 0, lastDy = 0;
    for (const PathOp& op : path.ops) {
        switch (op.kind) {
            case PathOp::Kind::Move:
            case PathOp::Kind::Line: {
                // Only the scale and translation terms are used, so m must have no rotation or
                // skew; drawPath tests this with axisAligned before it calls.
                double x = m.a * op.x1 + m.tx, y = m.d * op.y1 + m.ty;
                double sx = snap(x), sy = snap(y);
                lastDx = sx - x, lastDy = sy - y;
                if (op.kind == PathOp::Kind::Move)
                    cairo_move_to(cr, sx, sy);
                else
                    cairo_line_to(cr, sx, sy);
                break;
            }
            case PathOp::Kind::Curve: {
                double x = m.a * op.x3 + m.tx, y = m.d * op.y3 + m.ty;
                double sx = snap(x), sy = snap(y);
                // Controls move with the end they belong to.
                cairo_curve_to(cr, m.a * op.x1 + m.tx + lastDx, m.d * op.y1 + m.ty + lastDy,
                               m.a * op.x2 + m.tx + (sx - x), m.d * op.y2 + m.ty + (sy - y), sx,
                               sy);
                lastDx = sx - x, lastDy = sy - y;
                break;
            }
            case PathOp::Kind::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

// Passes the points on unchanged, so the shape's matrix must already be set on cr.
void plainPath(cairo_t* cr, const PathCmd& path) {
    for (const PathOp& op : path.ops) {
        switch (op.kind) {
            case PathOp::Kind::Move:
                cairo_move_to(cr, op.x1, op.y1);
                break;
            case PathOp::Kind::Line:
                cairo_line_to(cr, op.x1, op.y1);
                break;
            case PathOp::Kind::Curve:
                cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3);
                break;
            case PathOp::Kind::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void drawPath(cairo_t* cr, const PathCmd& path, const Matrix& m, double alpha) {
    // A gradient counts as a fill whatever fill.alpha says, because its opacity comes from its
    // stops; a solid fill with no opacity is dropped.
    bool fill = path.fill.kind != Fill::Kind::None &&
                (path.fill.kind != Fill::Kind::Solid || path.fill.alpha * alpha > 0);
    bool stroke = path.stroke.width > 0 && path.stroke.alpha * alpha > 0;
    if ((!fill && !stroke) || path.ops.empty()) return;

    bool device = axisAligned(m);
    double lineWidth = path.stroke.width;
    cairo_matrix_t toLocal;
    cairo_new_path(cr);
    if (device) {
        cairo_identity_matrix(cr);
        // The pen is set in device pixels here, so unequal scales need one common factor, their
        // geometric mean: scales 2 and 8 give 4. The absolute value lets mirrored shapes through.
        double scale = std::sqrt(std::abs(m.a * m.d));
        lineWidth = path.stroke.width * scale;
        double offset = 0;
        if (path.stroke.width > 0) {
            // A width of 2.6 rounds to 3, which is odd, so vertices go to pixel centres. One of
            // 0.4 rounds to 0, which is even, hence the separate test for lines thinner than a
            // pixel. A fill in the same command shares the stroke's offset, as both use one path.
            long w = std::lround(lineWidth);
            offset = (w % 2 == 1 || lineWidth < 1) ? 0.5 : 0;
        }
        snappedPath(cr, path, m, offset);
        // The path is now in device pixels, while gradient points are still in shape coordinates;
        // the inverse takes the one back to the other.
        toLocal = toCairo(m);
        cairo_matrix_invert(&toLocal);
    } else {
        // Under rotation or skew nothing is snapped: cairo transforms the points, the pen and the
        // gradient together.
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        plainPath(cr, path);
    }

    if (fill) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        if (path.fill.kind == Fill::Kind::Solid) {
            setColor(cr, path.fill.color, path.fill.alpha * alpha);
            // The preserving call keeps the path, which the stroke below uses again.
            cairo_fill_preserve(cr);
        } else {
            cairo_pattern_t* p = gradient(path.fill, alpha, device ? &toLocal : nullptr);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            // Cairo holds its own reference to the source, so ours can go.
            cairo_pattern_destroy(p);
        }
    }
    if (stroke) {
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, path.stroke.color, path.stroke.alpha * alpha);
        cairo_stroke_preserve(cr);
    }
    // The current path is not part of what cairo_restore brings back, so it is cleared here, or it
    // would leak into later drawing.
    cairo_new_path(cr);
}

void drawRun(cairo_t* cr, const TextCmd& t, const Matrix& m, double alpha) {
    if (t.text.empty() || t.alpha * alpha <= 0) return;
    const RunLayout& run = runLayout(t);
    // The run's offsets are taken off, so that the layout's origin lands where its visible start
    // matches the command's position.
    double ox = runLeft(t, run.width) - run.offsetX, oy = t.y - run.offsetY;
    setColor(cr, t.color, t.alpha * alpha);
    bool straight = axisAligned(m) && m.a > 0 && m.d > 0;
    // The origin goes into the translation instead of the move: with m.a = 2, ox = 3.3 and m.tx =
    // 0.1, the run starts at round(6.7) = 7. Mirrored or rotated text takes the other branch,
    // unrounded.
    if (straight) {
        // Whole-pixel origin keeps glyphs crisp.
        cairo_matrix_t cm = {
            m.a, 0, 0, m.d, std::round(m.a * ox + m.tx), std::round(m.d * oy + m.ty)};
        cairo_set_matrix(cr, &cm);
        cairo_move_to(cr, 0, 0);
    } else {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        cairo_move_to(cr, ox, oy);
    }
    showLayout(cr, run.layout, !straight);
}

}  // namespace

// The helpers replace cairo's matrix instead of multiplying into it, so m must lead all the way to
// device space. The save and restore pair keeps those changes from the caller.
void drawGraphics(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha) {
    if (alpha <= 0) return;
    cairo_save(cr);
    for (const DrawCmd& cmd : g.commands()) {
        if (const auto* p = std::get_if<PathCmd>(&cmd))
            drawPath(cr, *p, m, alpha);
        else
            drawRun(cr, std::get<TextCmd>(cmd), m, alpha);
    }
    cairo_restore(cr);
}

void drawBitmap(cairo_t* cr, const Bitmap& b, const Matrix& m, double alpha) {
    const auto& data = b.data();
    if (!data || data->width <= 0 || data->height <= 0 || alpha <= 0) return;
    // The surface borrows the bitmap's pixels without copying them, so it must be gone before they
    // are. It serves only as a source, which is why casting away const does no harm.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        const_cast<uint8_t*>(data->pixels.data()), CAIRO_FORMAT_ARGB32, data->width, data->height,
        data->stride);
    cairo_save(cr);
    cairo_filter_t filter = b.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST;
    if (axisAligned(m) && m.a == 1 && m.d == 1) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, std::round(m.tx), std::round(m.ty));
        filter = CAIRO_FILTER_NEAREST;  // whole pixels onto whole pixels
    } else {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        cairo_set_source_surface(cr, s, 0, 0);
    }
    // The filter belongs to the source pattern, and cairo_set_source_surface makes a new one, so
    // this has to come after both branches above.
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

}  // namespace rt::render
