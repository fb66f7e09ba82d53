// Helpers and the title, help and end screens.
#include <artkit/palette.h>

#include "art.h"

namespace vostrane::art {

namespace pal = artkit::palette;

const char* buttonColourName(int n) {
    static const char* names[] = {"", "RED", "BLUE", "GREEN", "YELLOW", "PURPLE"};
    return n >= 1 && n <= 5 ? names[n] : "";
}

namespace {
void titleBackdrop(rt::Graphics& g) {
    g.beginLinearFill({{0, pal::tealDark}, {1, 0x0B1E22}}, 0, 0, 0, 480);
    g.drawRect(0, 0, 800, 480);
    g.endFill();
    box(g, 60, 40, 680, 230, pal::teal, pal::brass, 4, 18);
}
}  // namespace

void startScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "VOSTRANE", 400, 70, 64, pal::brassLight, true, 1);
    text(g, "Escape the lakeside house", 400, 160, 26, pal::paper, false, 1);
    text(g, "six rooms \u00B7 five safes \u00B7 one password", 400, 205, 20, pal::tealLight, false,
         1);
}

void helpScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "How to play", 400, 56, 36, pal::brassLight, true, 1);
    textLines(g,
              {"Click the glowing frames to look closer; the down arrow steps back.",
               "Turn a safe's wheels by clicking them; clues give the numbers,",
               "drawn in the safe's own colour.",
               "Drag items from the shelf onto what they fit; click one to examine it.",
               "Type the password and press OK."},
              400, 110, 30, 18, pal::paper, false, 1);
}

void endScreen(rt::Graphics& g) {
    titleBackdrop(g);
    text(g, "You escaped!", 400, 80, 56, pal::brassLight, true, 1);
    text(g, "The boat carries you across the lake.", 400, 170, 24, pal::paper, false, 1);
}

}  // namespace vostrane::art
