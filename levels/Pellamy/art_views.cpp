// The title, help and end screens and the item views' backdrops with their clues.
#include "answers.h"
#include "art.h"
#include "artkit/palette.h"

namespace pellamy::art {

namespace pal = artkit::palette;

namespace {

// The shadow is the same box moved 8 right and 8 down at a quarter opacity, so it must be drawn
// first. The sheet spans 170 to 520, which is why the headings on it are centred at 345 and not at
// the view's 353.
void paperSheet(rt::Graphics& g, uint32_t tint) {
    box(g, 178, 70, 350, 270, pal::black, 0, 0, 8, 0.25);
    box(g, 170, 62, 350, 270, tint, pal::ink, 2, 8);
}

void viewBackdrop(rt::Graphics& g, const char* caption) {
    box(g, 0, 0, 706, 440, 0x2E3A44);
    box(g, 40, 40, 626, 360, 0x3C4A56, pal::brass, 3, 14);
    label(g, caption, 353, 15, 18);
}

}  // namespace

// The title, help and end screens fill 800 by 480, while rooms and item views are 706 by 440.
void titleScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, 0x26323C);
    // A flask and a blackboard: the school the player wakes up in.
    box(g, 250, 140, 300, 150, pal::woodDark, 0, 0, 6);
    // The board sits 12 inside its wooden frame on all sides: 300 - 24 = 276 and 150 - 24 = 126.
    box(g, 262, 152, 276, 126, kChalkGreen, 0, 0, 4);
    text(g, "7 + ? = ...", 400, 200, 26, 0xF0F0E6, false);
    poly(g, {{560, 200}, {580, 200}, {580, 240}, {610, 290}, {530, 290}, {560, 240}}, 0x2C6FB7,
         pal::ink, 2, 0.9);
    label(g, "PELLAMY", 400, 60, 64);
    label(g, "Escape from the old school", 400, 112, 22);
}

void helpScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, pal::tealDark);
    box(g, 60, 30, 680, 330, pal::paper, pal::brass, 4, 16);
    text(g, "HOW TO PLAY", 400, 62, 30, pal::teal, true);
    const char* lines[] = {
        "Click a glowing outline to look closer; the down arrow steps back.",
        "Click an item in a close-up to put it in your bar (right).",
        "Drag an item from the bar onto what it fits.",
        "Press a paper, box or the blackboard in the bar to look at it.",
        "Click a lock's wheels to turn them to the code.",
        "Arrows walk between the five rooms.",
    };
    // Six lines at a step of 36 end at y = 290. A seventh would stand at 326, but an eighth at 362
    // would fall below the panel, which ends at 360.
    double y = 110;
    for (const char* l : lines) {
        text(g, l, 400, y, 17, pal::ink, false);
        y += 36;
    }
}

// Draws the heading for the score but not the number itself.
void endScreen(rt::Graphics& g) {
    box(g, 0, 0, 800, 480, 0x26323C);
    label(g, "YOU ESCAPED!", 400, 100, 48);
    label(g, "Your score", 400, 190, 22);
}

// The two papers print their codes from the same answers arrays that build locks 2 and 4 in
// clips.cpp, so paper and lock cannot disagree. The other views are bare backdrops for the clips
// placed on frames::iner() with the same number.
void view(int n, rt::Graphics& g) {
    switch (n) {
        case 1:
            viewBackdrop(g, "Blackboard");
            break;
        case 2:  // paper 1: lock 2's code
            viewBackdrop(g, "Paper");
            paperSheet(g, 0xF6E3DD);
            text(g, "The red cupboard", 345, 110, 22, kPaperRed, true);
            artkit::draw::codeBoxes(g, 265, 160, answers::digits(answers::kPaperLock, ""),
                                    kPaperRed, 70, pal::stone);
            break;
        case 3:
            viewBackdrop(g, "Glass beaker");
            break;
        case 4:
            viewBackdrop(g, "Box");
            break;
        case 5:  // paper 2: lock 4's symbols
            viewBackdrop(g, "Paper");
            paperSheet(g, 0xE9E2F4);
            text(g, "The safe", 345, 110, 22, kSymbolPurple, true);
            // kSymbolLock holds indexes into kSymbols, not the symbols themselves. Boxes 34 wide
            // at a step of 38 leave gaps of 4; eight would end at 496, while a ninth would end at
            // 534, past the sheet's edge at 520.
            for (size_t k = 0; k < answers::kSymbolLock.size(); ++k) {
                double x = 196 + k * 38.0;
                box(g, x, 170, 34, 48, pal::white, kSymbolPurple, 2, 4);
                text(g, answers::kSymbols[answers::kSymbolLock[k]], x + 17, 194, 24, kSymbolPurple,
                     true);
            }
            break;
        case 6:
            viewBackdrop(g, "Pencil box");
            break;
        case 7:
            viewBackdrop(g, "Small box");
            break;
        default:
            break;
    }
}

}  // namespace pellamy::art
