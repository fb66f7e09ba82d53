/*
 * Draws the timeline template's controls as layers, later ones covering earlier ones: shadow or
 * ground, body, highlight, then symbol or text. Most controls fill a box from (0, 0) and scale
 * their symbols with its size, while insets and outlines are fixed pixels; viewPanel and
 * pausedCard use stage coordinates. Captions go through centredText. The line style is state kept
 * in the Graphics, and several functions return with theirs still set, so a caller should set its
 * own before drawing more.
 */
#include "artkit/timeline_controls.h"

#include <cmath>

#include "artkit/palette.h"

namespace artkit::timeline {

namespace pal = artkit::palette;

namespace {
void centredText(rt::Graphics& g, const std::string& s, double cx, double cy, double size,
                 uint32_t color, bool bold = true) {
    rt::TextCmd t{
        .text = s, .x = cx, .y = 0, .size = size, .color = color, .bold = bold, .align = 1};
    // Measured with y = 0 because only the height is used: a text 24 high centred on 50 gets top
    // 38.
    rt::Rect m = rt::measureText(t);
    t.y = cy - m.height / 2;
    g.drawText(t);
}
}  // namespace

void textButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color) {
    g.lineStyle(0);
    g.beginFill(pal::black, 0.30);
    // The shadow reaches 3 pixels right of and 4 below the w by h box, so the drawing is slightly
    // larger than the size asked for.
    g.drawRoundRect(3, 4, w, h, h / 2);
    g.endFill();
    g.lineStyle(3, pal::ink);
    g.beginLinearFill({{0, color}, {1, color, 0.8}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, h / 2);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(pal::white, 0.22);
    // The gloss is inset 6 pixels on each side, so w has to exceed 12. Its radius is half its own
    // height, which keeps its ends round like the button's.
    g.drawRoundRect(6, 4, w - 12, h * 0.38, h * 0.19);
    g.endFill();
    centredText(g, label, w / 2, h / 2, h * 0.42, pal::paper);
}

// A negative dir points left; anything else, 0 included, points right. The highlight covers only
// the upper half, with fixed insets, so the arrow needs more than 20 pixels of height and 18 of
// width for it to keep its shape.
void pageArrow(rt::Graphics& g, double w, double h, int dir) {
    g.lineStyle(3, pal::ink);
    g.beginFill(pal::brass);
    double cy = h / 2;
    if (dir < 0)
        g.drawPolygon({{w, 0}, {w, h}, {0, cy}});
    else
        g.drawPolygon({{0, 0}, {0, h}, {w, cy}});
    g.endFill();
    g.lineStyle(0);
    g.beginFill(pal::brassLight, 0.8);
    if (dir < 0)
        g.drawPolygon({{w - 6, 10}, {w - 6, cy}, {12, cy}});
    else
        g.drawPolygon({{6, 10}, {6, cy}, {w - 12, cy}});
    g.endFill();
}

void downArrow(rt::Graphics& g, double w, double h) {
    g.lineStyle(3, pal::ink);
    g.beginFill(pal::brass);
    g.drawPolygon({{0, 0}, {w, 0}, {w / 2, h}});
    g.endFill();
    g.lineStyle(0);
    g.beginFill(pal::brassLight, 0.8);
    // Only the left half is lit, up to the middle line; the insets keep it off the ink outline.
    g.drawPolygon({{8, 5}, {w / 2, 5}, {w / 2, h - 12}});
    g.endFill();
}

void musicFace(rt::Graphics& g, double s, bool muted) {
    g.lineStyle(2, pal::ink);
    g.beginFill(muted ? pal::stone : pal::teal);
    // The outline is centred on the circle's edge, so a radius 1 short of s / 2 puts its outer rim
    // exactly on the box.
    g.drawCircle(s / 2, s / 2, s / 2 - 1);
    g.endFill();
    // a note
    g.lineStyle(0);
    g.beginFill(pal::paper);
    g.drawEllipse(s * 0.26, s * 0.58, s * 0.24, s * 0.18);
    // The stem overlaps the right side of the note's head and the flag starts at its top, so the
    // three shapes read as one.
    g.drawRect(s * 0.46, s * 0.22, s * 0.06, s * 0.44);
    g.drawPolygon(
        {{s * 0.46, s * 0.22}, {s * 0.72, s * 0.30}, {s * 0.72, s * 0.40}, {s * 0.52, s * 0.33}});
    g.endFill();
    // The slash comes last so that it crosses the note; muting also turns the disc from teal to
    // stone.
    if (muted) {
        g.lineStyle(s * 0.09, pal::red);
        g.moveTo(s * 0.2, s * 0.2);
        g.lineTo(s * 0.8, s * 0.8);
    }
}

void pauseButton(rt::Graphics& g, double s) {
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::teal);
    g.drawCircle(s / 2, s / 2, s / 2 - 1);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(pal::paper);
    // The bars mirror each other about the middle, with a gap as wide as one bar: at s = 50 they
    // span 16 to 22 and 28 to 34.
    g.drawRect(s * 0.32, s * 0.27, s * 0.12, s * 0.46);
    g.drawRect(s * 0.56, s * 0.27, s * 0.12, s * 0.46);
    g.endFill();
}

void closeButton(rt::Graphics& g, double s) {
    g.lineStyle(3, pal::ink);
    g.beginFill(pal::red);
    g.drawCircle(s / 2, s / 2, s / 2 - 2);
    g.endFill();
    g.lineStyle(s * 0.12, pal::paper);
    g.moveTo(s * 0.32, s * 0.32);
    g.lineTo(s * 0.68, s * 0.68);
    g.moveTo(s * 0.68, s * 0.32);
    g.lineTo(s * 0.32, s * 0.68);
}

void boardStrip(rt::Graphics& g, double w, double h, const std::vector<rt::Point>& places) {
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::woodLight}, {0.15, pal::wood}, {1, pal::woodDark}}, 0, 0, 0, h);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(pal::ink, 0.5);
    g.drawRect(0, 0, w, 3);
    g.endFill();
    // Each place is the centre of a 48 by 54 recess: (100, 40) gives one from (76, 13) to (124,
    // 67). With no places the board stays plain.
    for (const auto& p : places) {
        g.lineStyle(1.5, pal::woodLight, 0.9);
        g.beginFill(pal::woodDark, 0.55);
        g.drawRoundRect(p.x - 24, p.y - 27, 48, 54, 8);
        g.endFill();
    }
}

// Strokes with whatever line style the caller has set, which is why hotspot sets one first. The
// last dash is cut at the end point, and equal ends draw nothing.
void dashedLine(rt::Graphics& g, double x0, double y0, double x1, double y1, double dash,
                double gap) {
    double len = std::hypot(x1 - x0, y1 - y0);
    if (len <= 0) return;
    double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    for (double d = 0; d < len; d += dash + gap) {
        double e = std::min(d + dash, len);
        g.moveTo(x0 + ux * d, y0 + uy * d);
        g.lineTo(x0 + ux * e, y0 + uy * e);
    }
}

void hotspot(rt::Graphics& g, double w, double h) {
    // A faint fill makes the whole area take the pointer; the dashed frame shows it.
    g.lineStyle(0);
    g.beginFill(pal::hotspot, 0.10);
    g.drawRoundRect(0, 0, w, h, 10);
    g.endFill();
    g.lineStyle(2.5, pal::hotspot, 0.95);
    // The sides stop 6 pixels short of the corners, leaving the rounded ones open. A width of 60
    // leaves 48 to dash: starts at 0, 15, 30 and 45, the last dash only 3 long.
    dashedLine(g, 6, 0, w - 6, 0, 9, 6);
    dashedLine(g, w, 6, w, h - 6, 9, 6);
    dashedLine(g, w - 6, h, 6, h, 9, 6);
    dashedLine(g, 0, h - 6, 0, 6, 9, 6);
    // magnifier badge
    double cx = w - 12, cy = 12;
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::hotspot);
    g.drawCircle(cx, cy, 10);
    g.endFill();
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::white, 0.9);
    g.drawCircle(cx - 1.5, cy - 1.5, 4.5);
    g.endFill();
    g.lineStyle(2.5, pal::ink);
    // The handle starts at the lens's rim, as the lens is shifted 1.5 up and left, and ends inside
    // the badge's radius of 10.
    g.moveTo(cx + 2, cy + 2);
    g.lineTo(cx + 6, cy + 6);
}

void viewPanel(rt::Graphics& g, double x, double y, double w, double h) {
    g.lineStyle(0);
    g.beginFill(pal::tealDark);
    // The ground always covers 800 by 404 whatever the panel's place, so this has to be drawn
    // before the view's contents.
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    g.beginFill(pal::black, 0.35);
    g.drawRoundRect(x + 6, y + 8, w, h, 18);
    g.endFill();
    g.lineStyle(5, pal::brass);
    g.beginLinearFill({{0, pal::paper}, {1, 0xE2D3B0}}, 0, y, 0, y + h);
    g.drawRoundRect(x, y, w, h, 18);
    g.endFill();
}

void pausedCard(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginFill(pal::black, 0.62);
    // The veil dims the whole stage, so the card has to be drawn over everything it should cover.
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.lineStyle(4, pal::brass);
    g.beginFill(pal::tealDark);
    g.drawRoundRect(250, 130, 300, 200, 24);
    g.endFill();
    centredText(g, "Paused", 400, 180, 36, pal::paper);
}

void wheel(rt::Graphics& g, double w, double h, const std::string& value, const std::string& next,
           uint32_t color) {
    // A drum: the value in its window, and below it the value a click rolls up into the window,
    // with an arrow pointing up at the window.
    g.lineStyle(2, pal::ink);
    g.beginLinearFill({{0, pal::stoneDark}, {0.5, pal::white}, {1, pal::stoneDark}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, 6);
    g.endFill();
    // At h = 100 the window spans 16 to 70, the value is centred on 43 and the next value on 85,
    // halfway between window and bottom edge.
    const double winTop = h * 0.16, winBottom = h * 0.70;
    g.lineStyle(2.5, color);
    g.beginFill(pal::white, 0.85);
    g.drawRoundRect(3, winTop, w - 6, winBottom - winTop, 4);
    g.endFill();
    centredText(g, value, w / 2, (winTop + winBottom) / 2, h * 0.34, pal::ink);
    // the ribs of the drum above the window
    g.lineStyle(1, pal::stoneDark, 0.8);
    // Ribs stop 2 pixels short of the window: at h = 100 they lie at 5, 9 and 13. A drum about 18
    // high or less gets none.
    for (double y = h * 0.05; y < winTop - 2; y += 4) {
        g.moveTo(5, y);
        g.lineTo(w - 5, y);
    }
    const double nextY = (winBottom + h) / 2;
    g.lineStyle(0);
    g.beginFill(color);
    const double ax = w * 0.28, half = h * 0.07;
    // The tip lies above nextY and the base below it, so the arrow points up; it shares `color`
    // with the window's frame.
    g.drawPolygon(
        {{ax - half, nextY + half * 0.8}, {ax + half, nextY + half * 0.8}, {ax, nextY - half}});
    g.endFill();
    centredText(g, next, w * 0.64, nextY, h * 0.17, pal::stoneDark);
}

}  // namespace artkit::timeline
