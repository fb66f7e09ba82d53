#pragma once
// Ambrell's drawings: rooms, close-ups, item views, items and the clips' animations.
#include <cstdint>
#include <string>
#include <vector>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace ambrell::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::ellipse;
using artkit::draw::line;
using artkit::draw::poly;
using artkit::draw::text;

// Lock colours: each clue is drawn in the colour of the lock it opens.
inline constexpr uint32_t kSwitchLock = 0x34495E;
inline constexpr uint32_t kLock3 = 0xC0392B;
inline constexpr uint32_t kLock4 = 0x2E6DB4;
inline constexpr uint32_t kLock5 = 0x2E8B57;
inline constexpr uint32_t kLock6 = 0x7D3C98;
inline constexpr uint32_t kPieceLock = 0xE07B1F;

// --- screens ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);

// --- the five pages, the close-ups and the item views' backdrops ---
void page(rt::Graphics& g, int n);
void closeUp(rt::Graphics& g, int n);
void view(rt::Graphics& g, int n);

// --- what the rooms show in their hotspots' boxes (stage points), before and after ---
void roomChest(rt::Graphics& g, const rt::Rect& r, uint32_t color, const std::string& tag,
               bool open);
void roomLock(rt::Graphics& g, const rt::Rect& r, uint32_t color, int wheels, bool open);
void roomNote(rt::Graphics& g, double x, double y, bool open);
void roomSwitchPanel(rt::Graphics& g, const rt::Rect& r, bool open);
void roomCabinet(rt::Graphics& g, const rt::Rect& r, bool open);
void roomFireplace(rt::Graphics& g, const rt::Rect& r, bool out);

// --- items (centred on 0, 0, at most 44 px across) ---
timeline::Drawing itemDrawing(const std::string& name);
void battery(rt::Graphics& g, int n);
void clockItem(rt::Graphics& g);
void handle(rt::Graphics& g);
void screw(rt::Graphics& g);
void cluePaper(rt::Graphics& g, uint32_t color);
void paperHalf(rt::Graphics& g, bool left);
void bookItem(rt::Graphics& g);
void hammerHead(rt::Graphics& g);
void hammer(rt::Graphics& g);
void goldBox(rt::Graphics& g);
void bucket(rt::Graphics& g);
void key(rt::Graphics& g);

// --- clue pictures in the views ---
void cluePaperView(rt::Graphics& g, const std::string& title, const std::string& code,
                   uint32_t color);
// One half of the torn paper, or both joined, with its part of the code.
void tornPaper(rt::Graphics& g, int part);

// --- clip animations (centred on 0, 0) ---
void lockSafe(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& plate);
void chest(rt::Graphics& g, int frame, int finalFrame, uint32_t color, const std::string& tag);
void cluePiece(rt::Graphics& g, int frame, int wheel, char digit);
void book(rt::Graphics& g, int frame);
void clockMechanism(rt::Graphics& g, int frame);
void clockButton(rt::Graphics& g, const std::string& caption, uint32_t color);
void clockBattery(rt::Graphics& g, int n);
void locker(rt::Graphics& g, int frame);
void paperBoard(rt::Graphics& g, int frame);
void hammerBoard(rt::Graphics& g, int frame);
void fire(rt::Graphics& g, int frame);
void goldOpening(rt::Graphics& g, int frame);

}  // namespace ambrell::art
