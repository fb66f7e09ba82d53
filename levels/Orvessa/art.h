#pragma once
// Orvessa's drawings: the garden pages, close-ups, items and the clips' animations.
#include <cstdint>
#include <string>

#include <rt/geom.h>
#include <rt/graphics.h>

#include <artkit/level_drawing.h>

#include <timeline/drawing.h>

namespace orvessa::art {

inline constexpr double kBoardScale = 0.74;  // items on the board
inline constexpr double kSceneScale = 1.5;   // items lying in a close-up
inline constexpr int kLeafFrames = 8;        // a leaf landing in the pile

// The garden's own colours.
inline constexpr uint32_t kLawn = 0x7FB449;
inline constexpr uint32_t kMetal = 0x9AA3AB;
inline constexpr uint32_t kWater = 0x3A86C8;

// --- helpers shared by the drawings ---
// The kit's shapes, text, placed pictures and backdrops.
using namespace artkit::draw;
// A caption on a cream band, centred on x.
void caption(rt::Graphics& g, const std::string& s, double x, double y, double size = 17);
// A garden page: sky, hedge line and lawn, 800 x 404, with its name on a plaque.
void garden(rt::Graphics& g, uint32_t sky, uint32_t lawn, const std::string& name);
// A close-up background: grass outdoors, planks in the shed.
void closeUpLawn(rt::Graphics& g, uint32_t lawn);
void closeUpShed(rt::Graphics& g);

// Colours that tell the leaves and the flowers apart.
uint32_t leafColor(int k);
uint32_t flowerColor(int k);

// --- screens, pages and close-up backgrounds ---
void startScreen(rt::Graphics& g);
void helpScreen(rt::Graphics& g);
void endScreen(rt::Graphics& g);
void page(rt::Graphics& g, int number);
// A spot that has given all it holds: a ticked tag in its box's top left corner.
void spentMark(rt::Graphics& g, const rt::Rect& spot);
void closeUp(rt::Graphics& g, int number);
// The tap close-up's title, which follows the hose.
void tapCaption(rt::Graphics& g, bool hoseMended);
// The branch the old tree dropped, lying at its foot on "page4" until it is taken.
void fallenBranch(rt::Graphics& g);
// The planting order, as the sign on "page2" shows it: the board and its words; the items'
// pictures stand on it at signPlace(1 .. 5), drawn at kSignScale.
inline constexpr rt::Rect kSign{275, 50, 250, 116};
inline constexpr double kSignScale = 0.6;
void plantingSign(rt::Graphics& g);
rt::Point signPlace(int step);

// --- items, centred on their origin, about 50 x 50 at scale 1 ---
timeline::Drawing itemDrawing(const std::string& name, double scale);
// An item offered in a scene (a pick-up or a reward), lit from behind.
timeline::Drawing offeredDrawing(const std::string& name);
void leaf(rt::Graphics& g, double s, uint32_t color, double angle = -0.5);
void flower(rt::Graphics& g, double s, uint32_t color);
void branch(rt::Graphics& g, double s);
void stick(rt::Graphics& g, double s);
void brush(rt::Graphics& g, double s);
void nut(rt::Graphics& g, double s);
void hammer(rt::Graphics& g, double s);
void reel(rt::Graphics& g, double s);
void can(rt::Graphics& g, double s, bool filled);
void clay(rt::Graphics& g, double s);
void tub(rt::Graphics& g, double s);
void shovel(rt::Graphics& g, double s);

// --- animations of the scene clips (frame 1 .. their final frame), centred on the origin ---
rt::Point pileLeafPlace(int k);                    // where leaf k lies in the pile
void pileLeaf(rt::Graphics& g, int frame, int k);  // kLeafFrames frames
void leafPile(rt::Graphics& g, int frame);         // leaves, 15 frames
void mudBrushed(rt::Graphics& g, int frame);       // mud, 25 frames
void squirrelStump(rt::Graphics& g, int frame);    // squirrel, 2 frames
void squirrelEating(rt::Graphics& g, int frame);   // squ, 30 frames
void planterBox(rt::Graphics& g, int frame);       // flower, 15 frames
void potBreaking(rt::Graphics& g, int frame);      // pot, 33 frames
void hoseMending(rt::Graphics& g, int frame);      // hose, 40 frames
void tapFilling(rt::Graphics& g, int frame);       // tap, 121 frames
void planting(rt::Graphics& g, int frame);         // dig, 490 frames

}  // namespace orvessa::art
