// Helpers shared by Orvessa's drawings.
#include <cmath>

#include <artkit/palette.h>

#include "art.h"

namespace orvessa::art {

namespace pal = artkit::palette;

namespace {
// Blades of grass scattered over the lawn: blade i stands at (i * stepX, top + i * stepY), each
// wrapped into the lawn's width and depth.
struct Blades {
    int count;
    // top and depth bound where blades are rooted; lean and height are the offset from root to
    // tip, so tips may rise above top.
    double stepX, top, stepY, depth, lean, height, width, alpha;
};

// Positions come from the index alone, with no randomness, so every redraw gives the same lawn. In
// the garden, blade 7 stands at x 959 - 800 = 159 and y 240 + 371 - 300 = 311.
void grass(rt::Graphics& g, const Blades& b) {
    g.lineStyle(b.width, pal::leafDark, b.alpha);
    for (int i = 0; i < b.count; ++i) {
        double x = std::fmod(i * b.stepX, 800), y = b.top + std::fmod(i * b.stepY, b.depth);
        g.moveTo(x, y);
        g.lineTo(x + b.lean, y - b.height);
    }
    g.lineStyle(0);
}
}  // namespace

// The text is measured with the same command that draws it, so size and weight agree with the
// band. The band adds 12 on each side and 4 above and below, and must be painted before the text.
// y is the top of the text, not its middle.
void caption(rt::Graphics& g, const std::string& s, double x, double y, double size) {
    rt::TextCmd t{
        .text = s, .x = x, .y = y, .size = size, .color = pal::ink, .bold = true, .align = 1};
    rt::Rect m = rt::measureText(t);
    double w = m.width + 24, h = m.height + 8;
    box(g, x - w / 2, y - 4, w, h, pal::paper, pal::woodDark, 2, 8);
    g.drawText(t);
}

// Painted from back to front; the later layers hide the unfinished edges of the earlier ones.
void garden(rt::Graphics& g, uint32_t sky, uint32_t lawn, const std::string& name) {
    g.lineStyle(0);
    g.beginLinearFill({{0, sky}, {1, pal::white}}, 0, 0, 0, 220);
    g.drawRect(0, 0, 800, 220);
    g.endFill();
    // soft clouds
    for (auto [cx, cy] : {std::pair{180.0, 60.0}, {520.0, 44.0}, {700.0, 90.0}}) {
        ellipse(g, cx, cy, 46, 14, pal::white, 0, 0, 0.8);
        ellipse(g, cx + 24, cy - 8, 30, 14, pal::white, 0, 0, 0.8);
    }
    // the hedge along the back
    g.beginFill(pal::leafDark);
    // The circles start left of the page and run past its right edge so the hedge has no gap at
    // the sides. Their lower halves disappear under the lawn, which begins at their centre line, y
    // 214.
    for (int x = -20; x < 820; x += 46) g.drawCircle(x, 214, 30);
    g.endFill();
    g.beginLinearFill({{0, lawn}, {1, pal::leafDark}}, 0, 214, 0, 404);
    g.drawRect(0, 214, 800, 190);
    g.endFill();
    grass(g, {.count = 60,
              .stepX = 137,
              .top = 240,
              .stepY = 53,
              .depth = 150,
              .lean = 3,
              .height = 8,
              .width = 1.5,
              .alpha = 0.5});
    box(g, 330, 8, 140, 30, pal::woodDark, pal::brass, 2, 8);
    text(g, name, 400, 12, 16, pal::brassLight, true, 1);
}

void closeUpLawn(rt::Graphics& g, uint32_t lawn) {
    g.lineStyle(0);
    g.beginLinearFill({{0, pal::sky}, {1, pal::white}}, 0, 0, 0, 150);
    g.drawRect(0, 0, 800, 150);
    g.endFill();
    g.beginFill(pal::leafDark);
    // As in the garden, the lawn drawn next starts at the circles' centre line and leaves only
    // rounded tops.
    for (int x = -30; x < 830; x += 70) g.drawCircle(x, 150, 46);
    g.endFill();
    g.beginRadialFill({{0, lawn}, {1, pal::leafDark}}, 400, 280, 480);
    g.drawRect(0, 150, 800, 254);
    g.endFill();
    grass(g, {.count = 90,
              .stepX = 97,
              .top = 170,
              .stepY = 61,
              .depth = 230,
              .lean = 4,
              .height = 11,
              .width = 2,
              .alpha = 0.45});
}

// The planks fill the whole page, and the floor is then laid over them from y 290 down.
void closeUpShed(rt::Graphics& g) {
    planks(g, 0, 0, 800, 404, pal::woodLight, pal::wood, 64);
    g.beginLinearFill({{0, pal::stone}, {1, pal::stoneDark}}, 0, 290, 0, 404);
    g.drawRect(0, 290, 800, 114);
    g.endFill();
}

// k counts from 1 and wraps round: 6 gives the first colour again and 0 the last. Adding 5 before
// the remainder keeps the index from going negative for k down to -4.
uint32_t leafColor(int k) {
    constexpr uint32_t colors[5] = {0x6BA539, 0xE0B43A, 0xE07B2A, 0xC0392B, 0x9C6B3C};
    return colors[(k - 1 + 5) % 5];
}

// Wraps in the same way over three colours. Number 1 is also the colour of the squirrel's flower
// and of the blossom on the planted tree.
uint32_t flowerColor(int k) {
    constexpr uint32_t colors[3] = {0xE0457B, 0xF2C230, 0x8E5BD0};
    return colors[(k - 1 + 3) % 3];
}

}  // namespace orvessa::art
