// Close-up and item-view backgrounds, with the clue pictures that stand on them.
#include <artkit/controls.h>
#include <artkit/palette.h>

#include <timeline/controls.h>

#include "answers.h"
#include "art.h"

namespace quillar::art {

namespace pal = artkit::palette;

namespace {
// One room's wall colour and its darker partner. The five pairs below repeat the literals that
// page1 to page5 pass to room() in art_rooms.cpp, so a close-up matches the room it belongs to;
// change a colour in both places.
struct Walls {
    uint32_t wall, dark;
};
constexpr Walls kHall{0x3E6F73, 0x26484B}, kStudy{0x7A4A3A, 0x4E2C24}, kLounge{0x6D7B4A, 0x454F2D},
    kWorkshop{0x56677A, 0x364250}, kWayOut{0x2F4F5F, 0x1C313C};

void panel(rt::Graphics& g) {
    const rt::Rect& p = timeline::place::viewPanel;
    artkit::controls::viewPanel(g, p.x, p.y, p.width, p.height);
}
}  // namespace

// Draws the still background for close-up n. Cases 5 and 14 add a clue picture; the other cases
// differ just in wall colours and in whether a table top is shown. An unlisted n gets the plain
// hall wall.
void closeUp(rt::Graphics& g, int n) {
    switch (n) {
        case 1:
            closeUpBackdrop(g, kHall.wall, kHall.dark, true);
            break;
        case 2:
            closeUpBackdrop(g, kHall.wall, kHall.dark, true);
            break;
        case 3:
            closeUpBackdrop(g, kHall.wall, kHall.dark, false);
            break;
        case 4:
            closeUpBackdrop(g, kStudy.wall, kStudy.dark, false);
            break;
        case 5:
            // the painting: the lens lock's code painted into the hills. The frame keeps clear
            // of the clock and buttons above it; the caption keeps clear of the sun.
            closeUpBackdrop(g, kStudy.wall, kStudy.dark, false);
            // The picture is built back to front: frame, sky inset by 20 on each side, hills, sun,
            // then caption and code. Moving a later step earlier would let the fills cover it.
            box(g, 186, 56, 428, 282, pal::brass, pal::ink, 4, 6);
            box(g, 206, 76, 388, 242, pal::sky, pal::ink, 2);
            g.beginFill(pal::leaf);
            // The outer points reuse the sky's edges (x 206 and 594, bottom 318), so no strip of
            // sky shows beside or under the hills. Resize both together.
            g.drawPolygon({{206, 318},
                           {206, 236},
                           {306, 180},
                           {420, 244},
                           {512, 196},
                           {594, 236},
                           {594, 318}});
            g.endFill();
            g.beginFill(0xF2E28A);
            // The sun spans y 96 to 152, which leaves it clear of the hilltop at (512, 196).
            g.drawCircle(538, 124, 28);
            g.endFill();
            text(g, "for the brass drawer", 224, 90, 20, pal::ink, true, 0);
            // The code is read from the constant that the lens lock in clips.cpp is built from, so
            // the clue and the lock stay in step when the answer changes.
            codeBoxes(g, 274, 204, answers::kLensLock, kLensLock, 54);
            break;
        case 6:
            closeUpBackdrop(g, kStudy.wall, kStudy.dark, true);
            break;
        case 7:
            closeUpBackdrop(g, kLounge.wall, kLounge.dark, false);
            break;
        case 8:
            closeUpBackdrop(g, kLounge.wall, kLounge.dark, true);
            break;
        case 9:
            closeUpBackdrop(g, kLounge.wall, kLounge.dark, true);
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            closeUpBackdrop(g, kWorkshop.wall, kWorkshop.dark, false);
            break;
        case 14:
            // the calendar: the last two wheels of the ice lock circled in blue
            closeUpBackdrop(g, kWayOut.wall, kWayOut.dark, false);
            box(g, 210, 36, 380, 300, pal::paper, pal::ink, 3, 6);
            box(g, 210, 36, 380, 56, pal::red, pal::ink, 3, 6);
            text(g, "Calendar", 400, 46, 26, pal::white, true, 1);
            // Two rows of seven blank days. The last column ends at 570, inside the sheet's edge
            // at 590, and the second row ends at 166, above the code boxes at 180.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 7; ++c) box(g, 230 + c * 50, 106 + r * 34, 40, 26, 0xE5D8B8);
            // Starts at position 2 and takes two; case 21 of view() shows the two from position 0.
            // Together they give the whole four-wheel code.
            codeBoxes(g, 288, 180, codePart(answers::kIceLock, 2, 2), kIceLock, 48);
            text(g, "freezer: the last two wheels", 400, 268, 18, pal::ink, true, 1);
            break;
        case 15:
            closeUpBackdrop(g, kWayOut.wall, kWayOut.dark, false);
            break;
        case 16:
            closeUpBackdrop(g, kWayOut.wall, kWayOut.dark, false);
            break;
        default:
            closeUpBackdrop(g, kHall.wall, kHall.dark, false);
            break;
    }
}

void view(rt::Graphics& g, int n) {
    // Drawn before the switch, so a number without a case still gets an empty panel.
    panel(g);
    switch (n) {
        case 17:
            // the paper from the bundle: the glass lock's letters
            g.lineStyle(3, pal::ink);
            g.beginFill(0xFBF6E6);
            g.drawPolygon({{230, 90}, {540, 90}, {580, 130}, {580, 370}, {230, 370}});
            g.endFill();
            // The line style stays set on the Graphics until changed; without this reset the ink
            // outline could carry over into later shapes.
            g.lineStyle(0);
            text(g, "For the teal cabinet:", 405, 112, 22, pal::ink, true, 1);
            codeBoxes(g, 280, 170, answers::kGlassLock, kGlassLock, 56);
            text(g, "(wheels show A to Z)", 405, 318, 16, pal::stoneDark, false, 1);
            break;
        case 21:
            // the piece: the first two wheels of the ice lock
            box(g, 250, 90, 300, 280, pal::paper, pal::brass, 5, 8);
            text(g, "on the back of the piece:", 400, 112, 20, pal::ink, true, 1);
            codeBoxes(g, 288, 160, codePart(answers::kIceLock, 0, 2), kIceLock, 48);
            text(g, "freezer: the first two wheels", 400, 248, 18, pal::ink, true, 1);
            break;
        default:
            break;
    }
}

}  // namespace quillar::art
