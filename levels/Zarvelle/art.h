#pragma once
// Zarvelle's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>

#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace zarvelle::art {

using namespace artkit::draw;

// --- helpers ---
// A caption that reads on any background, its middle at y.
void label(rt::Graphics& g, const std::string& s, double cx, double y, double size = 16);
// A chest of width w standing on (x, y) bottom-left, its lid raised by t (0 shut, 1 open);
// only a chest that a key opens has a lock with a keyhole.
void chest(rt::Graphics& g, double x, double y, double w, double h, uint32_t body, double t,
           bool keyhole);

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
template <int N>
void itemPicture(rt::Graphics& g) {
    item(N, g);
}
// A board's placed part: nothing on the socket's first frame, the item on its second.
template <int N>
void partPicture(int f, rt::Graphics& g) {
    if (f >= 2) item(N, g);
}
// A part set into a round place: the place lights up round it, unlike the dim shape it showed.
void filledPlace(rt::Graphics& g);
template <int N>
void roundPart(int f, rt::Graphics& g) {
    if (f < 2) return;
    filledPlace(g);
    item(N, g);
}

// --- the rooms' objects, each fitted to a box: a room and its close-up draw the same thing ---
namespace things {
// Points of a box by fractions of its width and height.
struct Frac {
    const rt::Rect& r;
    double x(double u) const { return r.x + u * r.width; }
    double y(double v) const { return r.y + v * r.height; }
    double w(double u) const { return u * r.width; }
    double h(double v) const { return v * r.height; }
};
// the yard
void shed(rt::Graphics& g, const rt::Rect& r);
void deadTree(rt::Graphics& g, const rt::Rect& r);
void tomb(rt::Graphics& g, const rt::Rect& r, bool open);
void barrel(rt::Graphics& g, const rt::Rect& r);
void mound(rt::Graphics& g, const rt::Rect& r, bool dug);
void hearth(rt::Graphics& g, const rt::Rect& r);
void shelf(rt::Graphics& g, const rt::Rect& r);
void anvil(rt::Graphics& g, const rt::Rect& r);
// the crypt
void altar(rt::Graphics& g, const rt::Rect& r);
void boneChest(rt::Graphics& g, const rt::Rect& r);
void cauldron(rt::Graphics& g, const rt::Rect& r);
// the hall
void niche(rt::Graphics& g, const rt::Rect& r);
void coffin(rt::Graphics& g, const rt::Rect& r);
void chair(rt::Graphics& g, const rt::Rect& r);
void ironDoor(rt::Graphics& g, const rt::Rect& r);
// the attic
void broom(rt::Graphics& g, const rt::Rect& r);
// The face board, its face swung open by `open` (0 shut, 1 open); `parts` draws the ear, the
// eye and the mouth set in it.
void faceBoard(rt::Graphics& g, const rt::Rect& r, double open = 0, bool parts = false);
void lamp(rt::Graphics& g, const rt::Rect& r);
void window(rt::Graphics& g, const rt::Rect& r);
void cupboard(rt::Graphics& g, const rt::Rect& r);
void darkBox(rt::Graphics& g, const rt::Rect& r, bool open = false);
void crate(rt::Graphics& g, const rt::Rect& r);
void basket(rt::Graphics& g, const rt::Rect& r);
// The rug, flat with a corner curled up, or rolled back to bare the boards on its right.
void rug(rt::Graphics& g, const rt::Rect& r, bool rolled = false);
void bucket(rt::Graphics& g, const rt::Rect& r);
void rocks(rt::Graphics& g, const rt::Rect& r);
}  // namespace things

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);     // main1 .. main4
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom26
void view(int n, rt::Graphics& g);     // iner1 .. iner6

// --- the rooms' pictures of changes made in their close-ups (scene coordinates) ---
namespace roomState {
void moundDug(rt::Graphics& g);       // the yard's earth, dug
void tombOpen(rt::Graphics& g);       // the tomb's door, open
void nicheOpen(rt::Graphics& g);      // the hall niche's stone, out
void cupboardOpen(rt::Graphics& g);   // the attic's cupboard, open
void boxLit(rt::Graphics& g);         // the dark box's lamp, lit, and its lid up
void rugRolled(rt::Graphics& g);      // the attic's rug, rolled back
void faceOpen(rt::Graphics& g);       // the face board's face, swung open
void altarOpen(rt::Graphics& g);      // the crypt altar's back stone, opened
void boneChestOpen(rt::Graphics& g);  // the bone chest's front, opened
}  // namespace roomState

// --- clips, frame by frame (scene coordinates) ---
void ground(int f, rt::Graphics& g);        // zoom2, 128 frames
void fire(int f, rt::Graphics& g);          // zoom14, 32 frames
void bulbBox(int f, rt::Graphics& g);       // zoom16, 21 frames
void maskDoor(int f, rt::Graphics& g);      // zoom5, 22 frames
void doorWay(rt::Graphics& g);              // its arrow main2
void exitDoor(int f, rt::Graphics& g);      // zoom26, 15 frames
void keyBox(int f, rt::Graphics& g);        // iner2, 26 frames
void eyeHalf(int f, rt::Graphics& g);       // iner3, 11 frames
void bigPumpkin(int f, rt::Graphics& g);    // iner4, 19 frames
void stick(int f, rt::Graphics& g);         // iner5, 54 frames
void stepBox(int f, rt::Graphics& g);       // iner6, 178 frames
void pumpkinBoard(int f, rt::Graphics& g);  // zoom9, 17 frames
void boneBoard(int f, rt::Graphics& g);     // zoom12, 17 frames
void faceBoard(int f, rt::Graphics& g);     // zoom19, 17 frames
void batBoard(int f, rt::Graphics& g);      // iner1, 14 frames
void niche(int f, rt::Graphics& g);         // zoom1, the ear opener, 17 frames
void nicheStone(rt::Graphics& g);           // its button mv
void cupboard(int f, rt::Graphics& g);      // zoom25, the eye opener, 33 frames
void cupboardKnob(rt::Graphics& g);         // its button mv
void ending(int f, rt::Graphics& g);        // main3, 80 frames
void smoke(int f, rt::Graphics& g);         // main1's fireplace smoke, 24 frames

}  // namespace zarvelle::art
