#pragma once
// Jorrant's drawings: screens, rooms, close-ups, item views, items and the clips' frames.
#include <cstdint>
#include <string>

#include "answers.h"
#include "artkit/level_drawing.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace jorrant::art {

// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;

// --- items: every picture centred on (0, 0), about 60 pixels across ---
void item(int n, rt::Graphics& g);
artkit::draw::Drawing itemPicture(int n);

// --- screens and scenes ---
void titleScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void room(int n, rt::Graphics& g);     // main1 .. main4
void closeUp(int n, rt::Graphics& g);  // zoom1 .. zoom21
void view(int n, rt::Graphics& g);     // iner1 .. iner6
// main1's tiles once their door stands open, drawn over the closed ones.
void blueDoorOpenTile(rt::Graphics& g);
void redDoorOpenTile(rt::Graphics& g);
void seedDoorOpenTile(rt::Graphics& g);

// --- clips, frame by frame, in scene coordinates ---
void ant(int f, rt::Graphics& g);            // 89 frames
void bird(int f, rt::Graphics& g);           // 25 frames
void plant(int f, rt::Graphics& g);          // 90 frames
void flower(int f, rt::Graphics& g);         // 40 frames
void bagBox(int f, rt::Graphics& g);         // 26 frames
void apple(int f, rt::Graphics& g);          // 26 frames
void photo(int f, rt::Graphics& g);          // 31 frames; the last shows the dial code
void doll(int f, rt::Graphics& g);           // 36 frames
void broom(int f, rt::Graphics& g);          // 49 frames
void blueDoor(int f, rt::Graphics& g);       // 25 frames
void redDoor(int f, rt::Graphics& g);        // 25 frames
void doorwayArrow(rt::Graphics& g);          // the open doors' button
void seedDoor(int f, rt::Graphics& g);       // 16 frames
void seedSocket(int f, rt::Graphics& g);     // 2 frames, about its centre
void jewelBox(int f, rt::Graphics& g);       // 16 frames
void diamondSocket(int f, rt::Graphics& g);  // 2 frames, about its centre
void bugSocket(int f, rt::Graphics& g);      // 2 frames, about its centre
void skull(int f, rt::Graphics& g);          // 34 frames
void lamp(int f, rt::Graphics& g);           // 20 frames
void lampCover(rt::Graphics& g);             // its button `mv`
void pot(int f, rt::Graphics& g);            // 35 frames
void potLid(rt::Graphics& g);                // its button `mv`
void dialBox(int f, rt::Graphics& g);        // 15 frames
void dial(int f, rt::Graphics& g);           // frame f shows f; from its top-left
void boy(int f, rt::Graphics& g);            // 9 frames
void ending(int f, rt::Graphics& g);         // 101 frames, over main1

// The code the photo shows, as the dials read it.
std::string dialCode();

}  // namespace jorrant::art
