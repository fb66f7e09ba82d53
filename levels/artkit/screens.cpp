/*
 * Lays out the fixed words of the title, help and end screens in two looks, one outlined and one
 * plain. helpBoard and scoreBoard paint the full 800 by 480 ground themselves, so they have to
 * come before anything meant to show on top. The others add words only, over whatever is already
 * drawn.
 */
#include "artkit/screens.h"

#include "artkit/level_drawing.h"
#include "artkit/palette.h"
#include "artkit/text.h"

namespace artkit::draw {

namespace pal = palette;

void titleWords(rt::Graphics& g, const std::string& name, const std::string& line) {
    outlinedText(g, name, 400, 15.32, 64);
    outlinedText(g, line, 400, 98.36, 22);
}

// `step` is the distance between line tops: with 30, the third line starts at 159.46. The board
// ends at y = 360, so step and line count together must stay within it.
void helpBoard(rt::Graphics& g, const std::vector<std::string>& lines, double step) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 60, 30, 680, 330, pal::paper, pal::brass, 4, 16);
    text(g, "HOW TO PLAY", 400, 43.4, 30, pal::teal, true, 1);
    textLines(g, lines, 400, 99.46, step, 17, pal::ink, false, 1);
}

void scoreBoard(rt::Graphics& g, uint32_t ground) {
    box(g, 0, 0, 800, 480, ground);
    outlinedText(g, "YOU ESCAPED!", 400, 70.24, 48);
    outlinedText(g, "Your score", 400, 176.36, 22);
}

void plainTitleWords(rt::Graphics& g, const std::string& name, const std::string& line) {
    middleText(g, name, 400, 110, 64, pal::brassLight);
    middleText(g, line, 400, 185, 24, pal::paper, false);
}

// Here y values are line middles, 38 apart, so the third line is centred on 211 whatever its size.
void howToPlay(rt::Graphics& g, const std::vector<std::string>& lines, double size) {
    middleText(g, "How to play", 400, 80, 30, pal::ink);
    for (size_t i = 0; i < lines.size(); ++i)
        middleText(g, lines[i], 400, 135 + static_cast<double>(i) * 38, size, pal::ink, false);
}

void escapedWords(rt::Graphics& g) {
    middleText(g, "You escaped!", 400, 110, 52, pal::brassLight);
    middleText(g, "Score", 400, 190, 24, pal::paper);
}

}  // namespace artkit::draw
