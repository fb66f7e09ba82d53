#pragma once
// Recorded vector drawing: fills, gradients, lines, rectangles, ellipses, paths, text runs.
// Bounds and hit tests come from the recorded geometry; the renderer replays it with cairo.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "rt/geom.h"

namespace rt {

struct GradientStop {
    double offset;   // 0..1
    uint32_t color;  // 0xRRGGBB
    double alpha = 1;
};

struct Fill {
    enum class Kind { None, Solid, Linear, Radial } kind = Kind::None;
    uint32_t color = 0;
    double alpha = 1;
    std::vector<GradientStop> stops;
    // Linear: from (x0,y0) to (x1,y1). Radial: centre (x0,y0), radius r.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
};

struct Stroke {
    double width = 0;  // 0: no line
    uint32_t color = 0;
    double alpha = 1;
};

struct PathOp {
    enum class Kind { Move, Line, Curve, Close } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;  // Curve: two controls and end
};

// One filled and/or stroked path.
struct PathCmd {
    Fill fill;
    Stroke stroke;
    std::vector<PathOp> ops;
};

// A single line of text at (x, y) = top-left of its box.
struct TextCmd {
    std::string text;
    double x = 0, y = 0;
    double size = 16;
    uint32_t color = 0;
    double alpha = 1;
    bool bold = false;
    std::string font = "DejaVu Sans";
    // 0 left, 1 centre, 2 right, relative to x (centre/right: x is the centre / right edge).
    int align = 0;
};

using DrawCmd = std::variant<PathCmd, TextCmd>;

class Graphics {
  public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    void beginLinearFill(std::vector<GradientStop> stops, double x0, double y0, double x1,
                         double y1);
    void beginRadialFill(std::vector<GradientStop> stops, double cx, double cy, double r);
    void endFill();
    void lineStyle(double width = 0, uint32_t color = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);  // quadratic
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void closePath();

    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);  // box form
    void drawPolygon(const std::vector<Point>& pts);
    void drawText(const TextCmd& t);

    const std::vector<DrawCmd>& commands() const;
    bool empty() const { return commands().empty(); }
    Rect bounds() const;          // includes half the line width
    bool hitTest(Point p) const;  // inside a filled or stroked path, or a text box
    unsigned long version() const { return version_; }

  private:
    void flush() const;
    void startPath();
    std::vector<DrawCmd>& edit();
    // Copies share their commands until one of them draws more: a thousand icons drawn from
    // one recording hold it once.
    std::shared_ptr<std::vector<DrawCmd>> cmds_;
    mutable PathCmd current_;
    mutable bool open_ = false;
    Fill fill_;
    Stroke stroke_;
    unsigned long version_ = 0;
    // bounds() of version boundsVersion_: text runs are measured once, not on every hit test.
    mutable Rect boundsCache_;
    mutable unsigned long boundsVersion_ = 0;
};

// Width and height of one text run as pango lays it out.
Rect measureText(const TextCmd& t);

}  // namespace rt
