#pragma once
// Ulvessa's drawings: the witch's house, its close-ups, items and the clips' animations.
#include <cstdint>
#include <string>

#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

#include "bar.h"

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
// What hotspot n shows, in the room inside its box (named) and in its close-up across the view.
void furniture(rt::Graphics& g, int n, const rt::Rect& r, bool named);

// --- items, centred on their origin, about 40 x 40 at scale 1 ---
void drawItem(rt::Graphics& g, const std::string& name, double s);
timeline::Drawing item(const std::string& name, double scale);
// An item lying in a scene, on a light disc so it stands out.
timeline::Drawing offered(const std::string& name);

// --- animations of the scene clips, centred on the origin ---
timeline::Animation useTarget(const std::string& kind, int finalFrame);  // pit, box2, pot, ...
timeline::Animation partBoard(const std::string& kind, int finalFrame);  // box1, coffin, ...
timeline::Animation bag(int finalFrame);
timeline::Animation safe(int finalFrame);
// The paper clue's face, with the safe's code.
void paperClue(rt::Graphics& g);

}  // namespace ulvessa::art
