// Ulvessa's item views: the bag, the stick and the cloth, the gum and the paper clue.
#include <artkit/palette.h>

#include <timeline/controls.h>

#include "answers.h"
#include "art.h"

namespace ulvessa::art {

namespace pal = artkit::palette;

namespace {
constexpr double kBarTop = 404;
}  // namespace

void view(rt::Graphics& g, int number) {
    const rt::Rect& p = timeline::place::viewPanel;
    box(g, 0, 0, 800, 404, 0x2A2436);
    // The panel runs on behind the bar, so the name shown on hovering an item (under the
    // panel's foot) stands on the paper instead of across its edge.
    box(g, p.x, p.y, p.width, kBarTop + 20 - p.y, pal::paper, pal::woodDark, 3, 12);
    const char* titles[] = {"The bag", "Stick and cloth", "The gum", "The paper"};
    if (number < 28 || number > 31) return;
    text(g, titles[number - 28], 400, p.y + 10, 22, pal::ink, true, 1);
    if (number == 29) {
        text(g, "Put the stick and the cloth together", 400, p.y + p.height - 48, 15, pal::ink,
             false, 1);
    }
    if (number == 31) paperClue(g);
}

void paperClue(rt::Graphics& g) {
    const std::string code = answers::kSafe;
    // a sheet with a torn edge, crumpled from the hole in the wall
    poly(g, {{236, 112}, {560, 106}, {566, 300}, {520, 292}, {480, 304}, {420, 294}, {240, 306}},
         0xFBF6E6, pal::ink, 2);
    line(g, {{300, 112}, {320, 300}}, pal::stone, 1, 0.35);
    line(g, {{470, 108}, {455, 300}}, pal::stone, 1, 0.35);
    text(g, "The safe's wheels, left to right:", 400, 130, 18, pal::ink, false, 1);
    const double w = 44, n = double(code.size());
    codeBoxes(g, 400 - (n * w + (n - 1) * w * 0.22) / 2, 180, code, pal::red, w);
    text(g, "Turn each wheel until it shows its number.", 400, 268, 14, pal::ink, false, 1);
}

}  // namespace ulvessa::art
