/*
 * Records the controls into the caller's Graphics, layer by layer: shadow or ground, face, then
 * symbol or label. The line style and fill are state kept in that Graphics, and several functions
 * return with a stroke still set, so each control sets its own style, directly or through a
 * helper, before its first shape. Labels mostly go through one centring helper, and the tile
 * switches and the rimmed round buttons share their faces. Sizes are mainly fractions of the given
 * box, while shadows, rims and some insets are fixed pixels that do not scale.
 */
#include "artkit/controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "artkit/level_drawing.h"
#include "artkit/palette.h"
#include "artkit/text.h"

namespace artkit::controls {

namespace pal = artkit::palette;

namespace {
void centredText(rt::Graphics& g, const std::string& s, double cx, double cy, double size,
                 uint32_t color) {
    // draw::text wants the top of the line, so the centre height is converted first. textTop
    // assumes bold by default, which matches the bold flag passed here; change both together.
    draw::text(g, s, cx, draw::textTop(s, cy, size), size, color, true, 1);
}

// The drop shadow and the rimmed disc of a round button of radius r about (r, r).
void roundFace(rt::Graphics& g, double r) {
    g.lineStyle();
    g.beginFill(pal::black, 0.35);
    g.drawCircle(r + 2, r + 3, r);
    g.endFill();
    // The white rim style is left on for the caller, which begins its own fill and draws the
    // circle: a gradient in roundArrow, flat red in closeCross.
    g.lineStyle(3, pal::white);
}

// A 44 x 32 teal tile, the face of the switches drawn about its middle (22, 16).
constexpr double kTileX = 22, kTileY = 16;
void tile(rt::Graphics& g) {
    g.lineStyle(2, pal::white);
    g.beginFill(pal::teal);
    g.drawRoundRect(0, 0, 2 * kTileX, 2 * kTileY, 8);
    g.endFill();
    // Cleared so that the symbols filled on top of the tile get no white outline.
    g.lineStyle();
}
}  // namespace

void textButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color) {
    g.lineStyle(0);
    g.beginFill(pal::black, 0.30);
    g.drawRoundRect(3, 4, w, h, h / 2);
    g.endFill();
    g.lineStyle(3, pal::ink);
    g.beginLinearFill({{0, color}, {1, color, 0.8}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, h / 2);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(pal::white, 0.22);
    // The highlight's radius is half its height, 0.19 against 0.38, so it is a pill like the
    // button. It starts 6 px in and is 12 px narrower, leaving equal margins left and right.
    g.drawRoundRect(6, 4, w - 12, h * 0.38, h * 0.19);
    g.endFill();
    centredText(g, label, w / 2, h / 2, h * 0.42, pal::paper);
}

void brassRimButton(rt::Graphics& g, double w, double h, const std::string& label, uint32_t color) {
    g.lineStyle();
    g.beginFill(pal::black, 0.35);
    g.drawRoundRect(3, 4, w, h, h / 2);
    g.endFill();
    g.lineStyle(3, pal::brassLight);
    g.beginLinearFill({{0, color}, {1, pal::tealDark}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, h / 2);
    g.endFill();
    g.lineStyle();
    // The top comes from fixed proportions instead of textTop: for h = 40 the size is 16.8 and the
    // top is at 20 - 12 = 8.
    draw::text(g, label, w / 2, h / 2 - h * 0.3, h * 0.42, pal::white, true, 1);
}

void pageArrow(rt::Graphics& g, double w, double h, Heading heading) {
    // Any heading but Left takes the other branch, so Up and Down also draw the arrow pointing
    // right.
    const bool left = heading == Heading::Left;
    g.lineStyle(3, pal::ink);
    g.beginFill(pal::brass);
    double cy = h / 2;
    if (left)
        g.drawPolygon({{w, 0}, {w, h}, {0, cy}});
    else
        g.drawPolygon({{0, 0}, {0, h}, {w, cy}});
    g.endFill();
    g.lineStyle(0);
    // The highlight covers the upper half only, its lower edge lying on cy. Its insets are fixed,
    // so it keeps its shape only when w is above 18 and h above 20.
    g.beginFill(pal::brassLight, 0.8);
    if (left)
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
    // Lights the left half only: the right edge of this triangle runs down the arrow's middle.
    g.drawPolygon({{8, 5}, {w / 2, 5}, {w / 2, h - 12}});
    g.endFill();
}

void roundArrow(rt::Graphics& g, double d, Heading heading) {
    const double r = d / 2;
    roundFace(g, r);
    // The light sits up and to the left of the centre by 0.3 r each way. The far rim is about 1.42
    // r from there, so a gradient radius of 1.4 r spreads the shading over nearly the whole disc.
    g.beginRadialFill({{0, pal::brassLight}, {1, pal::brass}}, r - r * 0.3, r - r * 0.3, r * 1.4);
    g.drawCircle(r, r, r);
    g.endFill();
    // The arrow pointing right, turned to the heading.
    double angle = heading == Heading::Left    ? M_PI
                   : heading == Heading::Right ? 0
                   : heading == Heading::Up    ? -M_PI / 2
                                               : M_PI / 2;
    // Rotates a point given relative to the disc's centre and moves it there. y grows downward, so
    // Up is a negative quarter turn: with r = 20 the tip (11, 0) lands at (20, 9).
    auto at = [&](double x, double y) {
        return rt::Point{r + x * std::cos(angle) - y * std::sin(angle),
                         r + x * std::sin(angle) + y * std::cos(angle)};
    };
    // The points go round the outline in one direction: tip, upper barb, shaft, tail, shaft, lower
    // barb. Reordering them would make the edges cross.
    std::vector<rt::Point> pts{at(r * 0.55, 0),         at(-r * 0.05, -r * 0.5),
                               at(-r * 0.05, -r * 0.2), at(-r * 0.5, -r * 0.2),
                               at(-r * 0.5, r * 0.2),   at(-r * 0.05, r * 0.2),
                               at(-r * 0.05, r * 0.5)};
    g.lineStyle(2, pal::woodDark);
    g.beginFill(pal::ink);
    g.drawPolygon(pts);
    g.endFill();
    g.lineStyle();
}

void closeButton(rt::Graphics& g, double s) {
    // The radius stops 2 px short of the box, which leaves room for the outer half of the 3 px
    // rim.
    draw::disc(g, s / 2, s / 2, s / 2 - 2, pal::red, pal::ink, 3);
    g.lineStyle(s * 0.12, pal::paper);
    g.moveTo(s * 0.32, s * 0.32);
    g.lineTo(s * 0.68, s * 0.68);
    g.moveTo(s * 0.68, s * 0.32);
    g.lineTo(s * 0.32, s * 0.68);
}

void closeCross(rt::Graphics& g, double d) {
    const double r = d / 2;
    roundFace(g, r);
    g.beginFill(pal::red);
    g.drawCircle(r, r, r);
    g.endFill();
    g.lineStyle(r * 0.28, pal::white);
    // Half the extent of the cross: for d = 40, k is 9 and the strokes run from 11 to 29 on both
    // axes.
    double k = r * 0.45;
    g.moveTo(r - k, r - k);
    g.lineTo(r + k, r + k);
    g.moveTo(r + k, r - k);
    g.lineTo(r - k, r + k);
    g.lineStyle();
}

void musicFace(rt::Graphics& g, double s, bool muted) {
    draw::disc(g, s / 2, s / 2, s / 2 - 1, muted ? pal::stone : pal::teal, pal::ink, 2);
    // a note
    g.lineStyle(0);
    g.beginFill(pal::paper);
    g.drawEllipse(s * 0.26, s * 0.58, s * 0.24, s * 0.18);
    // The stem's right edge is at 0.46 + 0.06 = 0.52. The flag starts at the stem's top-left
    // corner and comes back to that edge, so the two join without a gap.
    g.drawRect(s * 0.46, s * 0.22, s * 0.06, s * 0.44);
    g.drawPolygon(
        {{s * 0.46, s * 0.22}, {s * 0.72, s * 0.30}, {s * 0.72, s * 0.40}, {s * 0.52, s * 0.33}});
    g.endFill();
    // The note is drawn in either state; muting greys the disc and adds this stroke on top.
    if (muted) {
        g.lineStyle(s * 0.09, pal::red);
        g.moveTo(s * 0.2, s * 0.2);
        g.lineTo(s * 0.8, s * 0.8);
    }
}

void speaker(rt::Graphics& g, bool muted) {
    const double x = kTileX, y = kTileY;
    tile(g);
    g.beginFill(pal::white);
    // The body ends at x + 2, which keeps the right part of the tile free for the red cross or the
    // sound waves.
    g.drawPolygon({{x - 12, y - 5},
                   {x - 6, y - 5},
                   {x + 2, y - 11},
                   {x + 2, y + 11},
                   {x - 6, y + 5},
                   {x - 12, y + 5}});
    g.endFill();
    if (muted) {
        g.lineStyle(3, pal::red);
        g.moveTo(x + 6, y - 7);
        g.lineTo(x + 16, y + 7);
        g.moveTo(x + 16, y - 7);
        g.lineTo(x + 6, y + 7);
    } else {
        g.lineStyle(2, pal::white);
        g.moveTo(x + 6, y - 6);
        // A quadratic curve reaches only halfway to its control point, so this wave bulges to x +
        // 8.5 and the outer one to x + 14, inside the tile's edge at x + 22.
        g.curveTo(x + 11, y, x + 6, y + 6);
        g.moveTo(x + 10, y - 10);
        g.curveTo(x + 18, y, x + 10, y + 10);
    }
    g.lineStyle();
}

void pauseButton(rt::Graphics& g, double s) {
    draw::disc(g, s / 2, s / 2, s / 2 - 1, pal::teal, pal::ink, 2);
    g.lineStyle(0);
    g.beginFill(pal::paper);
    // The bars span 0.32 to 0.44 and 0.56 to 0.68 of the size, mirrored about the middle.
    g.drawRect(s * 0.32, s * 0.27, s * 0.12, s * 0.46);
    g.drawRect(s * 0.56, s * 0.27, s * 0.12, s * 0.46);
    g.endFill();
}

void pauseIcon(rt::Graphics& g) {
    tile(g);
    g.beginFill(pal::white);
    g.drawRect(kTileX - 8, kTileY - 9, 6, 18);
    g.drawRect(kTileX + 3, kTileY - 9, 6, 18);
    g.endFill();
}

void hotspot(rt::Graphics& g, double w, double h) {
    // A faint fill makes the whole area take the pointer; the dashed frame shows it.
    g.lineStyle(0);
    g.beginFill(pal::hotspot, 0.10);
    g.drawRoundRect(0, 0, w, h, 10);
    g.endFill();
    // The sides run clockwise, each ending 6 px short of the corners. Only the first row names
    // std::array and fixes the element type, so its entries must all be doubles: a plain 0 there
    // would stop the deduction.
    for (auto [x0, y0, x1, y1] : {std::array{6.0, 0.0, w - 6, 0.0},
                                  {w, 6.0, w, h - 6},
                                  {w - 6, h, 6.0, h},
                                  {0.0, h - 6, 0.0, 6.0}})
        draw::dashedLine(g, x0, y0, x1, y1, 9, 6, pal::hotspot, 2.5, 0.95);
    // magnifier badge
    double cx = w - 12, cy = 12;
    // With half its rim the badge reaches 11 px from its centre, which is 12 px from the top and
    // right sides, so it stays inside the box.
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::hotspot);
    g.drawCircle(cx, cy, 10);
    g.endFill();
    g.lineStyle(2, pal::ink);
    g.beginFill(pal::white, 0.9);
    g.drawCircle(cx - 1.5, cy - 1.5, 4.5);
    g.endFill();
    g.lineStyle(2.5, pal::ink);
    // The handle starts just outside the lens, whose rim crosses this diagonal about 1.7 px from
    // the badge's centre.
    g.moveTo(cx + 2, cy + 2);
    g.lineTo(cx + 6, cy + 6);
}

void hotspotRing(rt::Graphics& g, double w, double h) {
    // The wide, faint glow goes first so the crisp line lies over it. It reaches 5 px beyond the
    // box: 2 for the offset and 3 for half the stroke.
    g.lineStyle(6, pal::hotspot, 0.35);
    g.drawRoundRect(-2, -2, w + 4, h + 4, 12);
    g.lineStyle(2.5, pal::hotspot, 0.95);
    g.drawRoundRect(0, 0, w, h, 10);
    g.lineStyle();
}

void hitFill(rt::Graphics& g, double w, double h) {
    g.lineStyle();
    g.beginFill(pal::hotspot, 0.06);
    // The same box and corner radius as the crisp line of hotspotRing, so the filled area matches
    // the outline.
    g.drawRoundRect(0, 0, w, h, 10);
    g.endFill();
}

void dropZone(rt::Graphics& g, double w, double h, uint32_t color) {
    g.lineStyle();
    g.beginFill(color, 0.14);
    g.drawRoundRect(0, 0, w, h, 8);
    g.endFill();
    // Dark under bright, so the outline reads on pale and on dark ground alike.
    g.lineStyle(5, pal::ink, 0.45);
    g.drawRoundRect(0, 0, w, h, 8);
    g.lineStyle();
    // Along the sides the 3 px dashes lie in the middle of the 5 px dark line, leaving 1 px of ink
    // on either side.
    draw::dashedRect(g, {0, 0, w, h}, 8, color, 3);
}

void boardStrip(rt::Graphics& g, double w, double h, const std::vector<rt::Point>& places) {
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::woodLight}, {0.15, pal::wood}, {1, pal::woodDark}}, 0, 0, 0, h);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(pal::ink, 0.5);
    g.drawRect(0, 0, w, 3);
    g.endFill();
    // Places closer together than a slot's width get narrower slots, side by side, not overlapping.
    double slotW = 48;
    // Only consecutive places with exactly equal y are compared, so a row's places must be listed
    // in order along it. Equal x is skipped, since it would give a width of -3. The narrowest
    // result applies to every slot: x at 100, 140 and 200 gives min(48, 37, 57) = 37. With fewer
    // than two places the width stays 48.
    for (size_t i = 1; i < places.size(); ++i)
        if (places[i].y == places[i - 1].y && places[i].x != places[i - 1].x)
            slotW = std::min(slotW, std::abs(places[i].x - places[i - 1].x) - 3);
    for (const auto& p : places) {
        g.lineStyle(1.5, pal::woodLight, 0.9);
        g.beginFill(pal::woodDark, 0.55);
        g.drawRoundRect(p.x - slotW / 2, p.y - 27, slotW, 54, 8);
        g.endFill();
    }
}

void wheel(rt::Graphics& g, double w, double h, const std::string& value, const std::string& next,
           uint32_t color) {
    // A drum: the value in its window, and below it the value a click rolls up into the window,
    // with an arrow pointing up at the window.
    g.lineStyle(2, pal::ink);
    g.beginLinearFill({{0, pal::stoneDark}, {0.5, pal::white}, {1, pal::stoneDark}}, 0, 0, 0, h);
    g.drawRoundRect(0, 0, w, h, 6);
    g.endFill();
    // For h = 100 the window runs from 16 to 70, the value is centred at 43, and the next value at
    // 85, midway between the window and the bottom edge.
    const double winTop = h * 0.16, winBottom = h * 0.70;
    g.lineStyle(2.5, color);
    g.beginFill(pal::white, 0.85);
    g.drawRoundRect(3, winTop, w - 6, winBottom - winTop, 4);
    g.endFill();
    centredText(g, value, w / 2, (winTop + winBottom) / 2, h * 0.34, pal::ink);
    // the ribs of the drum above the window
    g.lineStyle(1, pal::stoneDark, 0.8);
    // The ribs are 4 px apart at any height and stop 2 px above the window: for h = 100 they fall
    // at 5, 9 and 13. A very low wheel gets none.
    for (double y = h * 0.05; y < winTop - 2; y += 4) {
        g.moveTo(5, y);
        g.lineTo(w - 5, y);
    }
    const double nextY = (winBottom + h) / 2;
    g.lineStyle(0);
    g.beginFill(color);
    const double ax = w * 0.28, half = h * 0.07;
    g.drawPolygon(
        {{ax - half, nextY + half * 0.8}, {ax + half, nextY + half * 0.8}, {ax, nextY - half}});
    g.endFill();
    centredText(g, next, w * 0.64, nextY, h * 0.17, pal::stoneDark);
}

void viewPanel(rt::Graphics& g, double x, double y, double w, double h) {
    g.lineStyle(0);
    g.beginFill(pal::tealDark);
    // The ground starts at the stage's origin whatever x and y are, so the panel is positioned by
    // its arguments; moving the whole drawing would shift the ground too.
    g.drawRect(0, 0, 800, 404);
    g.endFill();
    g.beginFill(pal::black, 0.35);
    g.drawRoundRect(x + 6, y + 8, w, h, 18);
    g.endFill();
    g.lineStyle(5, pal::brass);
    // The gradient's ends are in the same coordinates as the panel, hence y to y + h and not 0 to
    // h.
    g.beginLinearFill({{0, pal::paper}, {1, 0xE2D3B0}}, 0, y, 0, y + h);
    g.drawRoundRect(x, y, w, h, 18);
    g.endFill();
}

void pausedCard(rt::Graphics& g) {
    g.lineStyle(0);
    g.beginFill(pal::black, 0.62);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    g.lineStyle(4, pal::brass);
    g.beginFill(pal::tealDark);
    // The card is centred across the stage, 250 + 300 / 2 = 400, the x of its text. The word
    // stands 50 px below the top edge, leaving the lower part of the card empty.
    g.drawRoundRect(250, 130, 300, 200, 24);
    g.endFill();
    centredText(g, "Paused", 400, 180, 36, pal::paper);
}

void leverSwitch(rt::Graphics& g, double w, double h, bool up, const std::string& caption,
                 uint32_t color) {
    g.lineStyle(2, pal::ink);
    g.beginFill(color);
    g.drawRoundRect(0, 0, w, h, 6);
    g.endFill();
    // the slot, and the lever standing at its top or bottom end
    const double slotTop = h * 0.12, slotBottom = h * 0.62, cx = w / 2;
    g.lineStyle(1.5, pal::ink);
    g.beginFill(pal::black, 0.7);
    g.drawRoundRect(cx - 5, slotTop, 10, slotBottom - slotTop, 5);
    g.endFill();
    // The knob's centre stays 6 px inside the slot's end: for h = 100 the slot runs from 12 to 62
    // and the knob is at 18 when up, 56 when down. The caption is then centred at 81, between the
    // slot and the plate's lower edge.
    const double knobY = up ? slotTop + 6 : slotBottom - 6;
    g.lineStyle(2, pal::ink);
    g.beginFill(up ? pal::brassLight : pal::stone);
    g.drawCircle(cx, knobY, w * 0.26);
    g.endFill();
    g.lineStyle(0);
    centredText(g, caption, cx, (slotBottom + h) / 2, h * 0.2, pal::white);
}

}  // namespace artkit::controls
