#pragma once
// Dorvane's drawings: screens, scenes, close-ups, the sheet, items and the clips' frames.
#include <cstdint>
#include <string>
#include <vector>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace dorvane::art {

using artkit::draw::box;
using artkit::draw::disc;
using artkit::draw::ellipse;
using artkit::draw::line;
using artkit::draw::poly;
using artkit::draw::text;

// A wheel lock's look: its instance name, its colour (its clue is drawn in the same colour) and
// what the plate on it says.
struct LockLook {
    const char* name;
    uint32_t color;
    const char* plate;
};
inline constexpr LockLook kChest{"chestlock", 0x2E8B57, "GREEN CHEST"};
inline constexpr LockLook kBlueSafe{"bluesafe", 0x2E6DB4, "BLUE SAFE"};
inline constexpr LockLook kCrate{"cratelock", 0xE07B1F, "ORANGE CRATE"};
inline constexpr LockLook kBerryBox{"purplebox", 0x7D3C98, "PURPLE BOX"};
inline constexpr LockLook kMelonBox{"redbox", 0xC0392B, "RED BOX"};
inline constexpr LockLook kShedSafe{"tealsafe", 0x138D90, "TEAL SAFE"};
inline constexpr LockLook kBarrelBox{"yellowbox", 0xC9A000, "YELLOW BOX"};

// --- screens ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);

// --- the three pages, the exit scene, the close-ups and the sheet's view ---
void page(rt::Graphics& g, int n);
void exitScene(rt::Graphics& g);
void closeUp(rt::Graphics& g, int n);
void view(rt::Graphics& g, int n);
// What close-up n looks at, centred on 0, 0 and about 320 x 240: the pages draw it small, with
// the codes of its clues hidden.
void thing(rt::Graphics& g, int n, bool inRoom);
// A drawing of close-up k's size, drawn small into k's hotspot box on its page.
void inSpot(rt::Graphics& g, int k, const timeline::Drawing& draw);
// What a page shows, in stage points, before and after its close-ups change it: a lock or the
// shed door opened, the pond fished, a fruit box filled, a fruit taken.
struct RoomChange {
    int page;
    std::string name;
    std::string flag;
    timeline::Drawing before, after;
};
std::vector<RoomChange> roomChanges();

// --- items: on the board (about 44 px across, centred) and lying in a scene ---
timeline::Drawing item(const std::string& name);
timeline::Drawing bigItem(const std::string& name);

// --- clip frames (centred on 0, 0) ---
void lockBox(rt::Graphics& g, int frame, int finalFrame, const LockLook& look);
void pond(rt::Graphics& g, int frame);
void shedDoor(rt::Graphics& g, int frame);
void fruitBox(rt::Graphics& g, int frame, const std::string& kind);
void gateOpening(rt::Graphics& g, int frame);

}  // namespace dorvane::art
