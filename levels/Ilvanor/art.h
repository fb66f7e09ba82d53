#pragma once
// Ilvanor's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>
#include <vector>

#include "answers.h"
#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace ilvanor::art {

// --- helpers ---
// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
// Item n's picture, to draw elsewhere or larger through `placed`.
artkit::draw::Drawing itemPicture(int n);
template <int N>
void itemArt(rt::Graphics& g) {
    item(N, g);
}

// --- screens ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);

// --- rooms (backgrounds of main1 .. main4) and what stays in them ---
void room(int n, rt::Graphics& g);
void stonePile(rt::Graphics& g);  // what stays where the first stone lay

// What the rooms show of the close-ups' changes, in scene pixels.
namespace roomState {
void postVines(rt::Graphics& g);       // the forked stick tied to the post
void postForkFallen(rt::Graphics& g);  // the stick at the post's foot, once cut free
void pondBeetle(rt::Graphics& g);
void pondBowl(rt::Graphics& g);        // the bowl by the pond, once it caught the beetle
void pondBowlBeetle(rt::Graphics& g);  // the beetle it caught
void benchPlant(rt::Graphics& g);
void chestOpen(rt::Graphics& g);
void ropeOnBranch(rt::Graphics& g);
void ropeOnGround(rt::Graphics& g);
void apple(rt::Graphics& g);  // the apple the close-up offers
void symbolBoxOpen(rt::Graphics& g);
void leafBeetle(rt::Graphics& g);
void bedPlant(rt::Graphics& g);
void bedBeetle(rt::Graphics& g);
void slingOnStand(rt::Graphics& g);
}  // namespace roomState

// --- close-ups zoom1 .. zoom17, the four spare views, item views iner1 .. iner8, the exit ---
void closeUp(int n, rt::Graphics& g);
void spareView(int n, rt::Graphics& g);
void view(int n, rt::Graphics& g);
void exitScene(rt::Graphics& g);

// --- target animations, frame by frame ---
void ropeOnBranch(int f, rt::Graphics& g);  // Shit in zoom4, 29 frames
void flowerBed(int f, rt::Graphics& g);     // Bhit in zoom11, 27 frames
void pondBowl(int f, rt::Graphics& g);      // Chit in zoom9, 34 frames
// A thorny, woody vine through `pts`, its stem 7 * s thick.
void toughVine(rt::Graphics& g, const std::vector<rt::Point>& pts, double s, double alpha = 1);
void vineCut(int f, rt::Graphics& g);       // Shit in zoom16, 35 frames
void appleCut(int f, rt::Graphics& g);      // Khit1 in iner1, 34 frames
void lemonCut(int f, rt::Graphics& g);      // Khit2 in iner3, 27 frames
void coconutCrack(int f, rt::Graphics& g);  // Shit in iner2, 45 frames
void coconutJuice(int f, rt::Graphics& g);  // Chit in iner4, 70 frames
void clueReveal(int f, rt::Graphics& g);    // Phit in iner6, 49 frames
void slingMaking(int f, rt::Graphics& g);   // Rhit in iner7, 21 frames

// --- puzzles and the exit ---
void symbolBox(int f, rt::Graphics& g);      // box in zoom12, 17 frames
void socket(int k, int f, rt::Graphics& g);  // socket i<k> of the box, 8 frames
template <int K>
void socketArt(int f, rt::Graphics& g) {
    socket(K, f, g);
}
void book(int f, rt::Graphics& g);       // the opener in iner5, 31 frames
void bookClasp(rt::Graphics& g);         // its button `mc`
void lockChest(int f, rt::Graphics& g);  // the lock in zoom15, 17 frames
void wheel(int f, rt::Graphics& g);      // a wheel: frame f shows the digit f mod 10
void gateExit(int f, rt::Graphics& g);   // Hhit in zoom17, 80 frames
void ending(int f, rt::Graphics& g);     // the EndingClip in zoom18, 75 frames
void language(int f, rt::Graphics& g);   // the title's language flag

// The code on the clue paper and the digits of the wheels.
inline constexpr const char* kCode = answers::kChest;

}  // namespace ilvanor::art
