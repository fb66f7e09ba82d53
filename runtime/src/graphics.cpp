/*
 * Records drawing calls as a list of path and text commands, and answers bounds and hit tests from
 * that list. Fill and line style are current state, copied into a path when it starts. While open_
 * is set, the last command is a path still taking points: the pen methods append to it, and
 * whatever must stand alone clears the flag first. Commands are changed through edit(), which
 * copies the list if someone else holds it too, and changes advance version_, by which bounds()
 * knows that its cached rectangle is out of date.
 */
#include "rt/graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "render/text_cache.h"
#include "rt/shape.h"

namespace rt {

namespace {

// Versions are unique across all Graphics, so a version names one recorded content (caches
// keyed by it never mistake one drawing for another).
std::atomic<unsigned long> versionCounter{0};

// Four cubic arcs make a circle; this is the control distance for a unit radius.
constexpr double kKappa = 0.5522847498307936;

// Starts inverted, with infinite minimum and minus infinite maximum, so the first point added sets
// both ends. A single point or a straight line is therefore not empty, though its width or height
// is 0.
struct Box {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
    bool empty() const { return minX > maxX; }
    void add(double x, double y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    void add(const Box& o) {
        // Without this test an empty box would spread its infinities into this one.
        if (o.empty()) return;
        add(o.minX, o.minY);
        add(o.maxX, o.maxY);
    }
    Box inflated(double d) const {
        Box b = *this;
        if (b.empty()) return b;
        b.minX -= d, b.minY -= d, b.maxX += d, b.maxY += d;
        return b;
    }
};

double cubicAt(double p0, double p1, double p2, double p3, double t) {
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Adds the extremes of one coordinate of a cubic (roots of its derivative inside 0..1).
void cubicExtremes(double p0, double p1, double p2, double p3, double out[2], int& n) {
    n = 0;
    // a, b and c are the quadratic a*t*t + b*t + c, the derivative divided by 3, which has the
    // same roots.
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 2 * (p0 - 2 * p1 + p2);
    double c = p1 - p0;
    auto keep = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    // Here the derivative is practically linear, and the quadratic formula would divide by about
    // zero. Values 0, 1, 1, 0 give a = 0, b = -2, c = 1 and the root t = 0.5, where the curve
    // peaks at 0.75.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) keep(-c / b);
        return;
    }
    double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    double s = std::sqrt(disc);
    keep((-b + s) / (2 * a));
    keep((-b - s) / (2 * a));
}

void addCubic(Box& box, Point p0, const PathOp& op) {
    // Only the end point is added here; the caller must already have added p0. Control points are
    // left out because the curve need not reach them, so a box around them could be too large.
    box.add(op.x3, op.y3);
    double ts[2];
    int n;
    cubicExtremes(p0.x, op.x1, op.x2, op.x3, ts, n);
    for (int i = 0; i < n; ++i)
        box.add(cubicAt(p0.x, op.x1, op.x2, op.x3, ts[i]),
                cubicAt(p0.y, op.y1, op.y2, op.y3, ts[i]));
    cubicExtremes(p0.y, op.y1, op.y2, op.y3, ts, n);
    for (int i = 0; i < n; ++i)
        box.add(cubicAt(p0.x, op.x1, op.x2, op.x3, ts[i]),
                cubicAt(p0.y, op.y1, op.y2, op.y3, ts[i]));
}

// Paths that fail this test count neither for bounds nor for hits. Alpha plays no part, so a
// transparent fill still passes.
bool draws(const PathCmd& p) {
    return p.fill.kind != Fill::Kind::None || p.stroke.width > 0;
}

Box pathBox(const PathCmd& p) {
    Box box;
    Point pen{0, 0}, start{0, 0};
    for (const PathOp& op : p.ops) {
        switch (op.kind) {
            case PathOp::Kind::Move:
                // A move alone draws nothing, so it adds nothing.
                pen = start = {op.x1, op.y1};
                break;
            case PathOp::Kind::Line:
                // The start is added with the segment and not at the Move, so a trailing Move
                // cannot stretch the box.
                box.add(pen.x, pen.y);
                box.add(op.x1, op.y1);
                pen = {op.x1, op.y1};
                break;
            case PathOp::Kind::Curve:
                box.add(pen.x, pen.y);
                addCubic(box, pen, op);
                pen = {op.x3, op.y3};
                break;
            case PathOp::Kind::Close:
                // The closing edge joins points that are already in the box, so only the pen has
                // to go back.
                pen = start;
                break;
        }
    }
    Box out = box;
    // Half of the stroke lies on each side of the path: width 4 grows the box by 2 all round.
    if (p.stroke.width > 0) out = box.inflated(p.stroke.width / 2);
    return out;
}

Box textBox(const TextCmd& t) {
    Rect r = measureText(t);
    Box b;
    if (r.empty()) return b;
    // measureText gives a size placed at 0, 0; runLeft supplies the left edge for that width,
    // while t.y is the top.
    double left = render::runLeft(t, r.width);
    b.add(left, t.y);
    b.add(left + r.width, t.y + r.height);
    return b;
}

// A path as polylines: curves flattened finely enough for hit tests.
struct Polyline {
    std::vector<Point> pts;
    bool closed = false;
};

std::vector<Polyline> flatten(const PathCmd& p) {
    std::vector<Polyline> lines;
    Point pen{0, 0};
    auto current = [&]() -> Polyline& {
        // A line or curve with no Move before it, or one following a Close, begins a new polyline
        // at the pen. Appending to the closed polyline would move its closing edge.
        if (lines.empty() || lines.back().closed) lines.push_back({{pen}, false});
        return lines.back();
    };
    for (const PathOp& op : p.ops) {
        switch (op.kind) {
            case PathOp::Kind::Move:
                pen = {op.x1, op.y1};
                lines.push_back({{pen}, false});
                break;
            case PathOp::Kind::Line:
                current().pts.push_back({op.x1, op.y1});
                pen = {op.x1, op.y1};
                break;
            case PathOp::Kind::Curve: {
                Polyline& pl = current();
                double hull = std::hypot(op.x1 - pen.x, op.y1 - pen.y) +
                              std::hypot(op.x2 - op.x1, op.y2 - op.y1) +
                              std::hypot(op.x3 - op.x2, op.y3 - op.y2);
                // The control polygon is at least as long as the curve, so this aims at steps of 2
                // units or less, within limits: length 30 gives 15 steps, length 500 is held at
                // 64.
                int n = std::clamp(static_cast<int>(std::ceil(hull / 2)), 2, 64);
                for (int i = 1; i <= n; ++i) {
                    double t = double(i) / n;
                    pl.pts.push_back({cubicAt(pen.x, op.x1, op.x2, op.x3, t),
                                      cubicAt(pen.y, op.y1, op.y2, op.y3, t)});
                }
                pen = {op.x3, op.y3};
                break;
            }
            case PathOp::Kind::Close:
                if (!lines.empty() && !lines.back().closed) {
                    lines.back().closed = true;
                    // The pen returns to the subpath's first point, so drawing after a Close goes
                    // on from there, as in pathBox.
                    pen = lines.back().pts.front();
                }
                break;
        }
    }
    return lines;
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // t is how far along a to b the nearest point lies. Clamping keeps it on the segment, and a
    // segment of no length uses t = 0, which gives the distance to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd over every subpath, each closed for filling; points on an edge are inside.
bool insideFill(const std::vector<Polyline>& lines, Point p) {
    bool inside = false;
    for (const Polyline& pl : lines) {
        size_t n = pl.pts.size();
        // Fewer than three points enclose no area.
        if (n < 3) continue;
        // j trails i and starts at the last point, so the closing edge is tested even if the
        // subpath was left open.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            Point a = pl.pts[i], b = pl.pts[j];
            if (segmentDistance(p, a, b) < 1e-9) return true;
            // Counts edges crossed by a ray going right from p. The one-sided comparison makes a
            // corner exactly at p.y count once where the outline passes through it, and it rules
            // out level edges, so the division below never has a zero divisor.
            if ((a.y > p.y) != (b.y > p.y)) {
                double xCross = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < xCross) inside = !inside;
            }
        }
    }
    return inside;
}

bool onStroke(const std::vector<Polyline>& lines, Point p, double halfWidth) {
    for (const Polyline& pl : lines) {
        size_t n = pl.pts.size();
        for (size_t i = 1; i < n; ++i)
            if (segmentDistance(p, pl.pts[i - 1], pl.pts[i]) <= halfWidth) return true;
        // With two points the closing edge is the segment already tested above.
        if (pl.closed && n > 2 && segmentDistance(p, pl.pts[n - 1], pl.pts[0]) <= halfWidth)
            return true;
    }
    return false;
}

// Where the pen is: the end of the last recorded path (the subpath start after a close).
Point penOf(const std::vector<DrawCmd>& cmds) {
    if (cmds.empty()) return {0, 0};
    const auto* path = std::get_if<PathCmd>(&cmds.back());
    if (!path || path->ops.empty()) return {0, 0};
    const PathOp& last = path->ops.back();
    switch (last.kind) {
        case PathOp::Kind::Move:
        case PathOp::Kind::Line:
            return {last.x1, last.y1};
        case PathOp::Kind::Curve:
            return {last.x3, last.y3};
        case PathOp::Kind::Close:
            // Close holds no coordinates, so the nearest Move before it gives the subpath's start.
            for (auto it = path->ops.rbegin(); it != path->ops.rend(); ++it)
                if (it->kind == PathOp::Kind::Move) return {it->x1, it->y1};
            return {0, 0};
    }
    return {0, 0};
}
}  // namespace

void Graphics::clear() {
    // Only this handle on the list is dropped; anyone else sharing it keeps the old drawing.
    cmds_.reset();
    current_ = {};
    open_ = false;
    fill_ = {};
    stroke_ = {};
    version_ = ++versionCounter;
}

void Graphics::beginFill(uint32_t color, double alpha) {
    // Forces the next pen call to start a new path, because a recorded path keeps the fill it was
    // started with.
    open_ = false;
    fill_ = {};
    fill_.kind = Fill::Kind::Solid;
    // Keeps the low 24 bits: 0xFF112233 becomes 0x112233.
    fill_.color = color & 0xFFFFFF;
    fill_.alpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::beginLinearFill(std::vector<GradientStop> stops, double x0, double y0, double x1,
                               double y1) {
    open_ = false;
    fill_ = {};
    fill_.kind = Fill::Kind::Linear;
    fill_.stops = std::move(stops);
    fill_.x0 = x0, fill_.y0 = y0, fill_.x1 = x1, fill_.y1 = y1;
}

void Graphics::beginRadialFill(std::vector<GradientStop> stops, double cx, double cy, double r) {
    open_ = false;
    fill_ = {};
    fill_.kind = Fill::Kind::Radial;
    fill_.stops = std::move(stops);
    // The centre goes into x0 and y0, the fields a linear fill uses for its first point.
    fill_.x0 = cx, fill_.y0 = cy, fill_.r = r;
}

void Graphics::endFill() {
    open_ = false;
    fill_ = {};
}

void Graphics::lineStyle(double width, uint32_t color, double alpha) {
    // A negative width becomes 0, which counts as no stroke.
    stroke_ = {std::max(width, 0.0), color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0)};
    if (!open_) return;
    auto& path = std::get<PathCmd>(edit().back());
    // Nothing is drawn yet beyond a first Move, so the path can take the new style in place
    // instead of being split.
    if (path.ops.size() <= 1) {
        path.stroke = stroke_;
        version_ = ++versionCounter;
        return;
    }
    // A new line style mid-path goes on from the pen in a path of its own.
    Point pen = penOf(commands());
    open_ = false;
    startPath();
    std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Move, pen.x, pen.y});
}

void Graphics::flush() const {
    // The open path lives in edit().back() while it is drawn, so readers always see it.
}

// Copies the current styles into a new last command. The path has no points yet, so callers must
// add a Move before anything else.
void Graphics::startPath() {
    PathCmd p;
    p.fill = fill_;
    p.stroke = stroke_;
    edit().push_back(std::move(p));
    open_ = true;
    version_ = ++versionCounter;
}

void Graphics::moveTo(double x, double y) {
    if (!open_) startPath();
    std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Move, x, y});
    version_ = ++versionCounter;
}

void Graphics::lineTo(double x, double y) {
    if (!open_) {
        // The pen must be read before startPath: afterwards the last command is an empty path, for
        // which penOf returns 0, 0.
        Point pen = penOf(commands());
        startPath();
        std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Move, pen.x, pen.y});
    }
    std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Line, x, y});
    version_ = ++versionCounter;
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // Needed even when a path is open, because the first cubic control point depends on where the
    // curve starts.
    Point p0 = penOf(commands());
    if (!open_) {
        startPath();
        std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Move, p0.x, p0.y});
    }
    // The quadratic as the cubic with the same curve.
    cubicTo(p0.x + 2.0 / 3 * (cx - p0.x), p0.y + 2.0 / 3 * (cy - p0.y), x + 2.0 / 3 * (cx - x),
            y + 2.0 / 3 * (cy - y), x, y);
}

void Graphics::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (!open_) {
        Point pen = penOf(commands());
        startPath();
        std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Move, pen.x, pen.y});
    }
    std::get<PathCmd>(edit().back()).ops.push_back({PathOp::Kind::Curve, c1x, c1y, c2x, c2y, x, y});
    version_ = ++versionCounter;
}

void Graphics::closePath() {
    if (!open_) return;
    auto& ops = std::get<PathCmd>(edit().back()).ops;
    // A repeated close changes nothing and keeps the version. The path stays open after a close,
    // so a following lineTo joins the same command, starting from the subpath's start.
    if (ops.empty() || ops.back().kind == PathOp::Kind::Close) return;
    ops.push_back({PathOp::Kind::Close});
    version_ = ++versionCounter;
}

namespace {
void ellipseOps(std::vector<PathOp>& ops, double cx, double cy, double rx, double ry) {
    // Distance of the control points from the quarter points: radius 10 gives about 5.52.
    double kx = rx * kKappa, ky = ry * kKappa;
    ops.reserve(ops.size() + 6);
    ops.push_back({PathOp::Kind::Move, cx + rx, cy});
    ops.push_back({PathOp::Kind::Curve, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry});
    ops.push_back({PathOp::Kind::Curve, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy});
    ops.push_back({PathOp::Kind::Curve, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry});
    ops.push_back({PathOp::Kind::Curve, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy});
    ops.push_back({PathOp::Kind::Close});
}
}  // namespace

// Each shape is a path of its own, so overlapping shapes of one fill add up, never cut holes.
void Graphics::drawRect(double x, double y, double w, double h) {
    open_ = false;
    // startPath has already taken a new version. The points are filled in before returning to the
    // caller, so one version is enough for the whole shape.
    startPath();
    auto& ops = std::get<PathCmd>(edit().back()).ops;
    ops = {{PathOp::Kind::Move, x, y},
           {PathOp::Kind::Line, x + w, y},
           {PathOp::Kind::Line, x + w, y + h},
           {PathOp::Kind::Line, x, y + h},
           {PathOp::Kind::Close}};
    open_ = false;
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    // A negative size is turned into the same area with a positive one: x 10, w -4 becomes x 6, w
    // 4. The radius limit below relies on this.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    // Corners may at most meet in the middle: a 10 by 6 box with radius 5 gets radius 3.
    double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    if (r <= 0) return drawRect(x, y, w, h);
    open_ = false;
    startPath();
    auto& ops = std::get<PathCmd>(edit().back()).ops;
    // Measured from the corner, not from the arc's end: radius 10 puts the control points about
    // 4.48 from the corner.
    double k = r * (1 - kKappa);
    double rx = x + w, by = y + h;
    ops.reserve(10);
    ops.push_back({PathOp::Kind::Move, x + r, y});
    ops.push_back({PathOp::Kind::Line, rx - r, y});
    ops.push_back({PathOp::Kind::Curve, rx - k, y, rx, y + k, rx, y + r});
    ops.push_back({PathOp::Kind::Line, rx, by - r});
    ops.push_back({PathOp::Kind::Curve, rx, by - k, rx - k, by, rx - r, by});
    ops.push_back({PathOp::Kind::Line, x + r, by});
    ops.push_back({PathOp::Kind::Curve, x + k, by, x, by - k, x, by - r});
    ops.push_back({PathOp::Kind::Line, x, y + r});
    ops.push_back({PathOp::Kind::Curve, x, y + k, x + k, y, x + r, y});
    ops.push_back({PathOp::Kind::Close});
    open_ = false;
}

void Graphics::drawCircle(double cx, double cy, double r) {
    open_ = false;
    startPath();
    ellipseOps(std::get<PathCmd>(edit().back()).ops, cx, cy, std::abs(r), std::abs(r));
    open_ = false;
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    open_ = false;
    startPath();
    // x, y, w, h describe the enclosing box. A negative size still works: x 10, w -4 gives centre
    // 8 and radius 2.
    ellipseOps(std::get<PathCmd>(edit().back()).ops, x + w / 2, y + h / 2, std::abs(w / 2),
               std::abs(h / 2));
    open_ = false;
}

void Graphics::drawPolygon(const std::vector<Point>& pts) {
    // Returns before touching open_, so an empty list does not interrupt a path in progress.
    if (pts.empty()) return;
    open_ = false;
    startPath();
    auto& ops = std::get<PathCmd>(edit().back()).ops;
    ops.push_back({PathOp::Kind::Move, pts[0].x, pts[0].y});
    for (size_t i = 1; i < pts.size(); ++i) ops.push_back({PathOp::Kind::Line, pts[i].x, pts[i].y});
    ops.push_back({PathOp::Kind::Close});
    open_ = false;
}

void Graphics::drawText(const TextCmd& t) {
    // Must be cleared, because the last command is now text and the pen methods would fail in
    // std::get<PathCmd> if they took it for an open path.
    open_ = false;
    edit().push_back(t);
    version_ = ++versionCounter;
}

const std::vector<DrawCmd>& Graphics::commands() const {
    static const std::vector<DrawCmd> kNone;
    flush();
    // The reference is good only until the next change, since edit() may replace the list and
    // clear() may free it.
    return cmds_ ? *cmds_ : kNone;
}

// Copy on write: if the list is shared, this object moves to a copy of its own and the other
// holders keep what they had. Fetch the reference again after each call that may edit.
std::vector<DrawCmd>& Graphics::edit() {
    if (!cmds_)
        cmds_ = std::make_shared<std::vector<DrawCmd>>();
    else if (cmds_.use_count() > 1)
        cmds_ = std::make_shared<std::vector<DrawCmd>>(*cmds_);
    return *cmds_;
}

Rect Graphics::bounds() const {
    if (boundsVersion_ == version_) return boundsCache_;
    boundsVersion_ = version_;
    // Reset first, so a drawing with nothing visible is cached as an empty rectangle too.
    boundsCache_ = {};
    Box box;
    for (const DrawCmd& cmd : commands()) {
        if (const auto* p = std::get_if<PathCmd>(&cmd)) {
            if (draws(*p)) box.add(pathBox(*p));
        } else {
            box.add(textBox(std::get<TextCmd>(cmd)));
        }
    }
    if (!box.empty()) boundsCache_ = {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY};
    return boundsCache_;
}

bool Graphics::hitTest(Point p) const {
    for (const DrawCmd& cmd : commands()) {
        if (const auto* path = std::get_if<PathCmd>(&cmd)) {
            if (!draws(*path)) continue;
            // The cheap box test comes first, so curves are flattened only for points that might
            // hit.
            Box box = pathBox(*path);
            if (box.empty() || p.x < box.minX || p.x > box.maxX || p.y < box.minY || p.y > box.maxY)
                continue;
            auto lines = flatten(*path);
            // A fill counts even when fully transparent: it is a hit area.
            if (path->fill.kind != Fill::Kind::None && insideFill(lines, p)) return true;
            if (path->stroke.width > 0 && onStroke(lines, p, path->stroke.width / 2)) return true;
        } else {
            // Text is hit anywhere in its box, gaps between letters included.
            Box b = textBox(std::get<TextCmd>(cmd));
            if (!b.empty() && p.x >= b.minX && p.x <= b.maxX && p.y >= b.minY && p.y <= b.maxY)
                return true;
        }
    }
    return false;
}

Rect measureText(const TextCmd& t) {
    // The empty size makes textBox return an empty box, so empty text adds nothing to bounds and
    // is never hit.
    if (t.text.empty()) return {};
    const render::RunLayout& run = render::runLayout(t);
    return {0, 0, run.width, run.height};
}

// Handing out the drawing for change redraws where the shape was and where it will be.
Graphics& Shape::graphics() {
    invalidate();
    return graphics_;
}

}  // namespace rt
