// The twenty close-up backgrounds; the clips and pick-ups stand on them.
#include <artkit/palette.h>

#include "art.h"

namespace orvessa::art {

namespace pal = artkit::palette;

namespace {
// Symmetrical about x 400. The legs start at y 246, the lower edge of the second board.
void bigBench(rt::Graphics& g) {
    box(g, 140, 150, 520, 40, pal::woodLight, pal::ink, 3, 6);
    box(g, 140, 210, 520, 36, pal::wood, pal::ink, 3, 6);
    box(g, 180, 246, 26, 110, pal::woodDark, pal::ink, 2);
    box(g, 594, 246, 26, 110, pal::woodDark, pal::ink, 2);
}

// Four overlapping ellipses sized from r, so one number scales the whole bush. It reaches 1.3 r to
// each side: with r 190 around x 400 it spans 153 to 647.
void bigBush(rt::Graphics& g, double cx, double cy, double r, uint32_t color) {
    for (auto [dx, dy] : {std::pair{-0.6, 0.2}, {0.6, 0.2}, {0.0, -0.3}, {0.0, 0.4}})
        ellipse(g, cx + dx * r, cy + dy * r, r * 0.7, r * 0.62, color, pal::ink, 2.5);
}
}  // namespace

// Paints the backdrop first and the numbered scene over it. A scene that changes during play
// leaves its moving parts, and in 9, 14 and 17 its caption too, to other drawings; a caption added
// here for those would lie under or over theirs.
void closeUp(rt::Graphics& g, int n) {
    const bool shed = n == 11 || n == 12;
    if (shed)
        closeUpShed(g);
    else
        closeUpLawn(g, kLawn);
    switch (n) {
        case 1:
            bigBench(g);
            caption(g, "Under the bench", 400, 52);
            break;
        case 2:
            // The post goes first, so the box covers its top end.
            box(g, 386, 300, 28, 104, pal::woodDark, pal::ink, 2);
            box(g, 260, 120, 280, 186, pal::red, pal::ink, 3, 40);
            box(g, 292, 150, 216, 110, 0x5A1A14, pal::ink, 2, 16);  // open, seen inside
            caption(g, "Inside the letterbox", 400, 52);
            break;
        case 3:
            g.lineStyle(3, pal::ink);
            g.beginFill(0xC4683A);
            g.drawPolygon({{300, 200}, {500, 200}, {470, 350}, {330, 350}});
            g.endFill();
            g.lineStyle(0);
            // The rim is drawn over the pot's upper edge and hides the join.
            box(g, 288, 186, 224, 28, 0xD9804F, pal::ink, 3, 4);
            caption(g, "A flower in the pot", 400, 52);
            break;
        case 4:
            bigBush(g, 400, 220, 190, 0x3E7D2E);
            caption(g, "Behind the bush", 400, 52);
            break;
        case 5:
            // The column runs 4 below the top of the base, which is drawn next and covers the
            // overlap.
            box(g, 370, 80, 60, 254, pal::stoneDark, pal::ink, 3);  // stands on its base
            box(g, 330, 330, 140, 40, pal::stoneDark, pal::ink, 3, 6);
            caption(g, "At the foot of the lamp", 400, 52);
            break;
        case 6:
            g.lineStyle(3, pal::ink);
            g.beginFill(0x3F7FB0);
            g.drawPolygon({{190, 170}, {620, 170}, {560, 300}, {250, 300}});
            g.endFill();
            g.lineStyle(0);
            // The wheel comes after the tray and hides its lower left corner at (250, 300).
            ellipse(g, 230, 330, 44, 44, pal::ink);
            ellipse(g, 230, 330, 18, 18, kMetal);
            caption(g, "In the wheelbarrow", 400, 52);
            break;
        case 7:
            // Only the caption is drawn here. Its count of five has to agree with the five places
            // in pileLeafPlace and the five leaf colours.
            caption(g, "The leaf pile: five leaves belong here", 400, 52);
            break;
        case 8:
            // Ten pickets, from x 120 to 660, each 44 wide with a gap of 16.
            for (double x = 120; x < 700; x += 60) {
                g.lineStyle(2, pal::ink);
                g.beginFill(pal::paper);
                g.drawPolygon({{x, 110}, {x + 22, 84}, {x + 44, 110}, {x + 44, 340}, {x, 340}});
                g.endFill();
            }
            g.lineStyle(0);
            // Both rails are drawn after the pickets and so lie in front of them, reaching a
            // little past the row at each end.
            box(g, 100, 160, 620, 18, pal::paper, pal::ink, 2);
            box(g, 100, 270, 620, 18, pal::paper, pal::ink, 2);
            caption(g, "The fence corner", 400, 52);
            break;
        case 9:  // the mud's clip writes its caption as it changes
            break;
        case 10:
            caption(g, "A hungry squirrel", 400, 52);
            break;
        case 11:
            box(g, 150, 200, 500, 20, pal::woodDark, pal::ink, 3, 3);
            box(g, 170, 220, 16, 40, pal::woodDark, pal::ink, 2);
            box(g, 614, 220, 16, 40, pal::woodDark, pal::ink, 2);
            caption(g, "The shelf", 400, 52);
            break;
        case 12:
            box(g, 180, 96, 440, 22, pal::woodDark, pal::ink, 3, 3);
            // Five hooks, at x 240 to 560, hanging from the bar's lower edge at y 118.
            for (double x = 240; x < 600; x += 80) box(g, x, 118, 8, 30, pal::ink);
            caption(g, "The tool rack", 400, 52);
            break;
        case 13:
            // The three flowers match the three marks and holes that planterBox draws.
            caption(g, "The planter: three flowers belong here", 400, 52);
            break;
        case 14:  // the pot's clip writes its caption as it changes
            break;
        case 15:
            box(g, 0, 80, 800, 240, 0xD8C8A8);
            g.lineStyle(1.5, 0xB8A888);
            // Seven board lines, at y 110 to 290, all inside the wall that spans 80 to 320.
            for (double y = 110; y < 320; y += 30) {
                g.moveTo(0, y);
                g.lineTo(800, y);
            }
            g.lineStyle(0);
            caption(g, "The hose bracket: it needs a crank and a hose", 400, 52);
            break;
        case 16:
            ellipse(g, 400, 290, 330, 96, 0x4A90C8, pal::ink, 3);
            ellipse(g, 330, 270, 120, 30, 0x7DB8E0);
            caption(g, "The pond", 400, 52);
            break;
        case 17:  // the tap's caption follows the hose (tapCaption)
            break;
        case 18:
            bigBush(g, 400, 230, 200, 0x2F6E22);
            caption(g, "In the hedge", 400, 52);
            break;
        case 19:
            box(g, 330, 60, 140, 300, pal::woodDark, pal::ink, 3, 8);
            g.lineStyle(2, pal::ink, 0.5);
            // Bark lines sag slightly in the middle and keep 20 clear of the trunk's sides, so
            // none crosses its outline.
            for (double y = 90; y < 350; y += 40) {
                g.moveTo(350, y);
                g.curveTo(400, y + 10, 450, y);
            }
            g.lineStyle(0);
            caption(g, "The old tree dropped a branch", 400, 52);
            break;
        // Serves close-up 20 and also catches every number without a case, so a new close-up needs
        // its own case or it will show the clay pit.
        default:
            ellipse(g, 400, 280, 280, 90, 0x5A3820, pal::ink, 3);
            ellipse(g, 360, 262, 120, 30, 0x6B4A2E);
            caption(g, "The clay pit", 400, 52);
            break;
    }
}

}  // namespace orvessa::art
