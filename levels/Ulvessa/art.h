#pragma once
// Ulvessa's drawings: the witch's house, its close-ups, items and the clips' animations.
#include <cstdint>
#include <string>
#include <vector>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

#include "bar.h"
#include "fit.h"

namespace ulvessa::art {

using namespace artkit::draw;

inline constexpr double kBoardScale = 1;

// --- screens, pages, close-ups and item views (800 x 404) ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void page(rt::Graphics& g, int number);
void closeUp(rt::Graphics& g, int number);
void view(rt::Graphics& g, int number);  // "z28" .. "z31"
// The walls and floor of room 1 .. 4, and of its close-ups seen near.
void roomWalls(rt::Graphics& g, int room);
void nearWalls(rt::Graphics& g, int room, double floorY);

// A soft light fading out from (x, y) to radius r.
void glow(rt::Graphics& g, double x, double y, double r, uint32_t color, double alpha);

// What hot spot n shows, fitted to `f`: in its room, or `near` in its close-up (an open door
// swings out wider there). Nothing the player takes or changes is drawn here: the room's state
// pictures draw that.
void furniture(rt::Graphics& g, int n, const Fit& f, bool near);
void cellarThing(rt::Graphics& g, int n, const Fit& f, bool near);
void workroomThing(rt::Graphics& g, int n, const Fit& f, bool near);
void atticThing(rt::Graphics& g, int n, const Fit& f, bool near);
void hallThing(rt::Graphics& g, int n, const Fit& f, bool near);
// What changes on hot spot n, fitted to `f` as its thing is: a lid shut or open, a pot whole
// or broken; nothing where n changes nothing. The rooms and the clips' last frames share it.
void change(rt::Graphics& g, int n, const Fit& f, bool after);
void cellarChange(rt::Graphics& g, int n, const Fit& f, bool after);
void workroomChange(rt::Graphics& g, int n, const Fit& f, bool after);
void atticChange(rt::Graphics& g, int n, const Fit& f, bool after);
void hallChange(rt::Graphics& g, int n, const Fit& f, bool after);
// The room (page) hot spot n stands in, 0 for no such spot.
int roomOfSpot(int n);
// Hot spot n's box in its room, as a fit.
Fit spotFit(int n);

// --- what changes in the rooms, drawn in the room's coordinates ---
struct RoomChange {
    int page;
    std::string name;
    std::vector<std::string> flags;  // all set: `after`
    timeline::Drawing before, after;
};
const std::vector<RoomChange>& roomChanges();
std::vector<RoomChange> cellarChanges();
std::vector<RoomChange> workroomChanges();
std::vector<RoomChange> atticChanges();
std::vector<RoomChange> hallChanges();
// An item standing in a room at (fx, fy) of hot spot n's box.
timeline::Drawing itemIn(int n, const std::string& name, double fx, double fy, double scale);

// --- items, centred on their origin, about 40 x 40 at scale 1 ---
void drawItem(rt::Graphics& g, const std::string& name, double s);
timeline::Drawing item(const std::string& name, double scale);
// An item lying in a scene, larger and in a soft light so it stands out.
timeline::Drawing offered(const std::string& name);

// --- animations of the scene clips, centred on the origin ---
timeline::Animation useTarget(const std::string& kind, int finalFrame);  // pit, box2, pot, ...
timeline::Animation partBoard(const std::string& kind, int finalFrame);  // box1, coffin, ...
// Where a three-part board's parts stand: the height of its hollows below the clip's middle.
double partRow(const std::string& board);
timeline::Animation bag(int finalFrame);
timeline::Animation safe(int finalFrame);
// The paper clue's face, with the safe's code.
void paperClue(rt::Graphics& g);

}  // namespace ulvessa::art
