#pragma once
// Rostavel's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>

#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace rostavel::art {

// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
template <int N>
void itemPicture(rt::Graphics& g) {
    item(N, g);
}
// The pictures the clips share with the bar.
void knife(rt::Graphics& g);
void carKey(rt::Graphics& g);
void symbol(int n, rt::Graphics& g);  // 12 star, 13 moon, 14 sun
void piece(int n, rt::Graphics& g);   // 9 left half, 10 right half of the door's seal

// --- the rooms' objects, each drawn into its spot ---
void object(int zoom, const rt::Rect& r, rt::Graphics& g);

// --- the rooms' pictures of what changed there, each over its object's spot ---
void openHouseDoor(rt::Graphics& g);   // main2, once both pieces are in
void openCarvedDoor(rt::Graphics& g);  // main3, once the three symbols are in
void buzzingBees(rt::Graphics& g);     // main4, until the fire stick drives them off
void postRope(rt::Graphics& g);        // main5, until the knife cuts it

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);     // main1 .. main5
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom24
void exitScene(rt::Graphics& g);       // zoom25's road
void view(int n, rt::Graphics& g);     // iner1 .. iner5
void boat(rt::Graphics& g);            // main5's boat, the spot of zoom6
void carWindow(rt::Graphics& g);       // zoom2's window, the spot of zoom24
void doorwayArrow(rt::Graphics& g);    // the open house door's way in

// --- clips, frame by frame, in scene coordinates ---
void carDoor(int f, rt::Graphics& g);      // 30 frames
void carInside(int f, rt::Graphics& g);    // 25 frames
void crow(int f, rt::Graphics& g);         // 30 frames
void rope(int f, rt::Graphics& g);         // 38 frames
void rabbit(int f, rt::Graphics& g);       // 33 frames
void water(int f, rt::Graphics& g);        // 40 frames
void chair(int f, rt::Graphics& g);        // 26 frames
void bees(int f, rt::Graphics& g);         // 36 frames
void paperHalves(int f, rt::Graphics& g);  // 15 frames; the last shows the wheels' code
void bag(int f, rt::Graphics& g);          // 23 frames
void birdCage(int f, rt::Graphics& g);     // 91 frames
void magnetRod(int f, rt::Graphics& g);    // 20 frames
void fireStick(int f, rt::Graphics& g);    // 80 frames
void houseDoor(int f, rt::Graphics& g);    // 10 frames
void carvedDoor(int f, rt::Graphics& g);   // 14 frames
void pieceLeft(int f, rt::Graphics& g);    // s1, about its centre
void pieceRight(int f, rt::Graphics& g);   // s2, about its centre
template <int N>
void symbolPart(int, rt::Graphics& g) {
    symbol(N, g);
}
void strongbox(int f, rt::Graphics& g);   // 11 frames
void wheel(int f, rt::Graphics& g);       // frame f shows f, about its centre
void bookOpener(int f, rt::Graphics& g);  // 24 frames
void bookCover(rt::Graphics& g);          // its button `mv`
void ending(int f, rt::Graphics& g);      // 150 frames, over zoom25's road

}  // namespace rostavel::art
