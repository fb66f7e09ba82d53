// Wendrel's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/controls.h"
#include "classbased/placing.h"
#include "classbased/puzzle_facts.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace wendrel {

using namespace classbased;

namespace {

// The child and handler names are both built from the item number, so a reward row cannot pair one
// item's picture with another's handler. The flag is the caller's choice, and x and y are in the
// coordinates of the clip holding the reward.
RewardRow reward(int item, const char* flag, double x, double y) {
    return {.item = item,
            .flag = flag,
            .child = numbered("pt", item),
            .handler = numbered("takeFun", item),
            .x = x,
            .y = y};
}

// --- the ball machine puzMc in zoom1 ---
// Lamps v1 .. v4 light as their phase starts and stay lit once it has played.
const UseTarget::Row kLamps[4] = {
    {.doneFlag = "anim_over1", .totalFrames = 20, .inputOn = 0, .art = art::lamp},
    {.doneFlag = "anim_over2", .totalFrames = 20, .inputOn = 0, .art = art::lamp},
    {.doneFlag = "anim_over3", .totalFrames = 20, .inputOn = 0, .art = art::lamp},
    {.doneFlag = "anim_over4", .totalFrames = 20, .inputOn = 0, .art = art::lamp},
};

// Ties the puzzles to the machine. Each trigger is a flag named by another table: the full ball
// tray, the placed picture piece, the stamps, the eight-button panel and the dial. The stops
// repeat kStops in art::funnel. `starts` names a lamp child from machineRow, and anim_over1 to
// anim_over4 are also those lamps' done flags and the flags that the puzzles' gotoUnless entries
// read.
const StagedEnding::Row kFunnel{
    .totalFrames = 350,
    .phases = {{.trigger = "allball_hitted", .stop = 46, .label = "a2", .done = "anim_over0"},
               {.trigger = "puzzlepiece_hitted",
                .stop = 94,
                .label = "a3",
                .done = "anim_over1",
                .starts = "v1"},
               {.trigger = "puzzlesolved4",
                .stop = 141,
                .label = "a4",
                .done = "anim_over2",
                .starts = "v2"},
               {.trigger = "puzzlesolved5",
                .stop = 182,
                .label = "a5",
                .done = "anim_over3",
                .starts = "v3"},
               {.trigger = "puzzlesolved2", .stop = 350, .done = "anim_over4", .starts = "v4"}},
    .art = art::funnel,
};

// An art function receives only the graphics object, so the spot's index is fixed as a template
// argument, one function per spot.
template <int K>
void spotArt(rt::Graphics& g) {
    art::machineSpot(K, g);
}
constexpr Art kSpotArt[4] = {spotArt<0>, spotArt<1>, spotArt<2>, spotArt<3>};

PartsBoard::Row machineRow() {
    PartsBoard::Row row{.totalFrames = 2,
                        .doneFlag = "allball_hitted",
                        .hit = {.area = places::kFunnel, .name = "bhit"},
                        .art = art::machine};
    // Balls count from 1, so k - 1 gives column and row: ball 8 goes to column 1 of row 1,
    // counting from 0. With k running to 12 the row index stays at 0 or 1.
    for (int k = 1; k <= 12; ++k)
        row.parts.push_back({.child = numbered("b", k),
                             .flag = numbered("ball_hitted", k),
                             .at = {places::kBallX0 + ((k - 1) % 6) * places::kBallPitch,
                                    places::kBallRowY[(k - 1) / 6]},
                             .art = art::ballInMachine});
    // The child spans frames 1 to 2, the whole length of the board, so filling the tray does not
    // remove the funnel.
    row.children.push_back({.name = "funnelMc",
                            .from = 1,
                            .to = 2,
                            .x = places::kWindow.x,
                            .y = places::kWindow.y,
                            .make = [] { return rt::make<StagedEnding>(kFunnel); }});
    for (int k = 0; k < 4; ++k) {
        // The lambda below keeps this pointer and runs after the loop has ended. That works
        // because kLamps lives as long as the program; capturing k by reference would not.
        const UseTarget::Row* lamp = &kLamps[k];
        // The names come out as v1 to v4 and must match the `starts` entries in kFunnel.
        row.children.push_back({.name = numbered("v", k + 1),
                                .from = 1,
                                .to = 2,
                                .x = places::kLamps[k].x,
                                .y = places::kLamps[k].y,
                                .make = [lamp] { return rt::make<UseTarget>(*lamp); }});
    }
    // The order must match kMachineSpots and the names in art::machineSpot: tiles, stamps,
    // buttons, dial. Swapping two numbers would send a label to the wrong puzzle.
    const int hatches[4] = {17, 22, 26, 28};
    for (int k = 0; k < 4; ++k) {
        // `spot` is local to the loop, so the factory lambda captures it by value. The child gets
        // no x or y because both area and art already use the machine's coordinates.
        Hotspot::Row spot{.area = places::kMachineSpots[k], .art = kSpotArt[k], .always = true};
        row.children.push_back(
            {.name = numbered("zoom", hatches[k]), .from = 1, .to = 2, .make = [spot] {
                 return rt::make<Hotspot>(spot);
             }});
    }
    return row;
}
const Placed<PartsBoard::Row> kMachine{
    .name = "puzMc", .frame = frames::zoom(1), .row = machineRow()};

// --- the button box bmc in zoom16 ---
const SocketClip::Row kBoxSocket1{
    .totalFrames = 15, .sections = {{.flag = "button_hitted1"}}, .art = art::boxSocket};
// Differs from the first socket only in its flag, so that each button is remembered separately.
// The 15 frames cover the growth drawn by art::boxSocket.
const SocketClip::Row kBoxSocket2{
    .totalFrames = 15, .sections = {{.flag = "button_hitted2"}}, .art = art::boxSocket};
// The parts hold pointers to the two socket rows, which must therefore outlive this table, as
// namespace constants do. Input is off from frame 2 and back at 16, the span in which
// art::buttonBox lifts the lid. The reward at (353, 250) lies within the opened inside.
const Placed<AssemblyBoard::Row> kButtonBox{
    .name = "bmc",
    .frame = frames::zoom(16),
    .row = {
        .totalFrames = 17,
        .parts = {{.socket = "b1",
                   .flag = "button_hitted1",
                   .at = places::kBoxSockets[0],
                   .socketRow = &kBoxSocket1},
                  {.socket = "b2",
                   .flag = "button_hitted2",
                   .at = places::kBoxSockets[1],
                   .socketRow = &kBoxSocket2}},
        .completeFlag = "allbutton_hitted",
        .inputOff = 2,
        .inputOn = 16,
        .last = {.rewards = {reward(15, "puzzlepiece_taken", 353, 250)}},
        .hit = {.area = {240, 150, 226, 110}, .name = "bhit"},
        .art = art::buttonBox,
    }};

// --- the door doorMc in zoom19, and the same door smaller in main2 ---
const StagedClip::Row kDoorRow{
    .totalFrames = 35,
    .stages = {{.flag = "key_hitted1"}},
    .inputOff = {2},
    .inputOn = {34},
    .hit = {.area = places::kKeyhole, .name = "khit"},
    .buttons = {{.name = "zoom19", .area = places::kDoor, .from = 1, .to = 35},
                {.name = "main3",
                 .area = {303, 150, 100, 100},
                 .from = 35,
                 .to = 35,
                 .art = art::doorArrow}},
    .art = art::door,
};

// The special button's state: once it is in, it shows where the stamp board seats it.
const Placed<StateMirrorClip::Row> kSpButtonSlot{
    .frame = frames::zoom(22), .row = {.when = {"spbutton_hitted"}, .art = art::spButton}};

// The close-up and the room door use one row, so key_hitted1 drives both and they cannot disagree
// about being open. The leaf moves up to frame 34, and the arrow to main3 exists only on frame 35,
// the final one.
const Placed<StagedClip::Row> kDoor{.name = "doorMc", .frame = frames::zoom(19), .row = kDoorRow};
// Only the widths set the scale, so the two rectangles need the same proportions for the small
// door to fill its frame in height as well.
constexpr double kDoorScale = places::kRoomDoor.width / places::kDoor.width;
// The art draws the door at kDoor.x, which scaling moves to kDoor.x times the scale; the offset
// makes up the difference. With kDoor.x at 250, a scale of 0.4 and a target of 300, say, the
// offset is 200, and 200 + 100 = 300.
const Placed<StagedClip::Row> kRoomDoor{.name = "door",
                                        .frame = frames::main(2),
                                        .x = places::kRoomDoor.x - places::kDoor.x * kDoorScale,
                                        .y = places::kRoomDoor.y - places::kDoor.y * kDoorScale,
                                        .scale = kDoorScale,
                                        .row = kDoorRow};

// --- the sliding picture pmc in zoom17 (machine form) ---
const Placed<SlidingTilePuzzle::Row> kTiles{
    .name = "pmc",
    .frame = frames::zoom(17),
    .row = {
        .side = 3,
        .start = {std::begin(answers::kSlideStart), std::end(answers::kSlideStart)},
        .cell = places::kTile,
        .origin = places::kTilesAt,
        .cellArt = art::tile,
        .solvedFlag = "puzzlesolved3",
        .hit = {.area = places::kPieceHole, .from = 2, .name = "phit"},
        .solvedParts = {{.child = "pp",
                         .flag = "puzzlepiece_hitted",
                         .at = {places::kPieceHole.x, places::kPieceHole.y},
                         .art = art::placedPiece}},
        .last = {.controllerGoto = "zoom1",
                 .gotoWhen = "puzzlepiece_hitted",
                 .gotoUnless = "anim_over1"},
        .art = art::tiles,
    }};

// --- the stamp puzzle smc in zoom22 ---
std::vector<rt::Point> rowOf(int n, double x0, double pitch, double y) {
    std::vector<rt::Point> out;
    // The first point is x0 itself and the row grows to the right: rowOf(4, 230, 120, 100) gives x
    // 230, 350, 470 and 590 at y 100.
    for (int k = 0; k < n; ++k) out.push_back({x0 + k * pitch, y});
    return out;
}
// solveCount is the sum of the outlines, 8 + 6 + 4 = 18, so adding or removing an area means
// changing it too. Each source stands at x 70 on the strip at the left of the board, level with
// its own row of outlines. spbutton_hitted starts the puzzle and is also the flag that shows the
// button in kSpButtonSlot.
const Placed<StampPuzzle::Row> kStamps{
    .name = "smc",
    .frame = frames::zoom(22),
    .row = {
        .sizes = {{.source = "smc1",
                   .stamp = "smc",
                   .areaPrefix = "shit",
                   .fillPrefix = "s",
                   .handler = "hitfun1",
                   .sourceAt = {70, 305},
                   .areas = rowOf(8, 195, 60, 305),
                   .sourceArt = art::sourceS,
                   .stampArt = art::stampS,
                   .areaArt = art::areaS,
                   .fillArt = art::fillS},
                  {.source = "mmc1",
                   .stamp = "mmc",
                   .areaPrefix = "mhit",
                   .fillPrefix = "m",
                   .handler = "hitfun2",
                   .sourceAt = {70, 210},
                   .areas = rowOf(6, 200, 88, 210),
                   .sourceArt = art::sourceM,
                   .stampArt = art::stampM,
                   .areaArt = art::areaM,
                   .fillArt = art::fillM},
                  {.source = "lmc1",
                   .stamp = "lmc",
                   .areaPrefix = "lhit",
                   .fillPrefix = "l",
                   .handler = "hitfun3",
                   .sourceAt = {70, 100},
                   .areas = rowOf(4, 230, 120, 100),
                   .sourceArt = art::sourceL,
                   .stampArt = art::stampL,
                   .areaArt = art::areaL,
                   .fillArt = art::fillL}},
        .park = places::kPark,
        .solveCount = 18,
        .startFlag = "spbutton_hitted",
        .solvedFlag = "puzzlesolved4",
        .hit = {.area = {303, 160, 100, 90}, .name = "shit"},
        .last = {.controllerGoto = "zoom1", .gotoUnless = "anim_over2"},
        .art = art::stampBoard,
    }};

// --- the ring dial cirMc in zoom28 (machine form) ---
const Placed<RingDial::Row> kDial{
    .name = "cirMc",
    .frame = frames::zoom(28),
    .row = {
        .rings = {{"m1", {213, 180}, answers::kRingStart[0]},
                  {"m2", {353, 180}, answers::kRingStart[1]},
                  {"m3", {493, 180}, answers::kRingStart[2]}},
        .buttons = {{"B1", {233, 305}, {"m1", "m3"}, art::dialButton1},
                    {"B2", {353, 305}, {"m1", "m2"}, art::dialButton2},
                    {"B3", {473, 305}, {"m3"}, art::dialButton3}},
        .ringArt = art::ring,
        .waitFlag = "colorwheel_hitted",
        .hit = {.area = {313, 18, 80, 80}, .name = "chit"},
        .solvedFlag = "puzzlesolved2",
        .last = {.controllerGoto = "zoom1", .gotoUnless = "anim_over4"},
        .art = art::dial,
    }};

// --- the button panels ---
std::vector<WheelLock::Control> grid(int cols, int rows, double pitch, double cx, double y0) {
    std::vector<WheelLock::Control> out;
    // Controls are numbered from N1 row by row, the order in which the answers are listed. Columns
    // are centred on cx: six at pitch 74 run from cx - 185 to cx + 185. Rows go down from y0.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back({numbered("N", r * cols + c + 1),
                           {cx + (c - (cols - 1) / 2.0) * pitch, y0 + r * pitch}});
    return out;
}
// Taking the array by reference lets the compiler deduce N, so the answer has as many entries as
// its table and no length needs to be kept by hand.
template <size_t N>
std::vector<int> answerOf(const int (&a)[N]) {
    return {std::begin(a), std::end(a)};
}

// The three frames are the three states of art::panel8: waiting for the red buttons, armed on
// frame 2, and solved on frame 3, where the clip stops. The answer asks for frame 2, lit, on all
// eight buttons. The grid must agree with the discs painted on frame 3, or the buttons would jump
// when the panel is solved.
const Placed<WheelLock::Row> kPanel8{
    .name = "rmc",
    .frame = frames::zoom(26),
    .row = {
        .controls = grid(4, 2, 72, places::midX, 130),
        .wheelFrames = 2,
        .wheelArt = art::button8,
        .answer = std::vector<int>(8, 2),
        .solvedFlag = "puzzlesolved5",
        .clickSound = true,
        .openFrame = 3,
        .openStops = true,
        .totalFrames = 3,
        .inputOff = 0,
        .inputOn = 0,
        .last = {.controllerGoto = "zoom1", .gotoUnless = "anim_over3"},
        .art = art::panel8,
        .wraps = false,
        .armFrame = 2,
        .waitFlag = "allredbutton_hitted",
        .parts =
            {{.child = "r1", .flag = "redbutton_hitted1", .at = {300, 328}, .art = art::redInPanel},
             {.child = "r2",
              .flag = "redbutton_hitted2",
              .at = {406, 328},
              .art = art::redInPanel}},
        .hit = {.area = places::kRedSockets, .name = "rhit"},
    }};

// Each button has three frames, so the entries of kSixButtons must lie between 1 and 3 for the
// lock to be solvable. The gate clue_seen7 ties the lock to its clue. Input is off from frame 2 to
// 24 while the hatch slides, and the special button then lies at its centre.
const Placed<WheelLock::Row> kPanel6{
    .name = "panel6",
    .frame = frames::zoom(27),
    .row = {
        .controls = grid(6, 1, 74, places::midX, 250),
        .wheelFrames = 3,
        .wheelArt = art::button6,
        .answer = answerOf(answers::kSixButtons),
        .gates = {"clue_seen7"},
        .solvedFlag = "puzzlesolved7",
        .clickSound = true,
        .totalFrames = 25,
        .inputOff = 2,
        .inputOn = 24,
        .last = {.rewards = {reward(17, "spbutton_taken", 353, 215)}},
        .art = art::panel6,
        .wraps = false,
    }};

// The 24 controls, the answer table and the drawing in art::clue24 all run row by row in six
// columns, so a clue square stands where its button does. The two wheel frames are dark and lit.
// Behind the hatch lies the first red button, which is wanted by the eight-button panel.
const Placed<WheelLock::Row> kPanel24{
    .name = "panel24",
    .frame = frames::zoom(24),
    .row = {
        .controls = grid(6, 4, 50, places::midX, 110),
        .wheelFrames = 2,
        .wheelArt = art::button24,
        .answer = answerOf(answers::kTwentyFour),
        .gates = {"clue_seen6"},
        .solvedFlag = "puzzlesolved6",
        .clickSound = true,
        .totalFrames = 20,
        .inputOff = 2,
        .inputOn = 19,
        .last = {.rewards = {reward(18, "redbutton_taken1", 353, 215)}},
        .art = art::panel24,
        .wraps = false,
    }};

// --- the memory pairs in zoom21 ---
// Ten places, two rows of five; partners stand apart.
constexpr rt::Point kCardAt[10] = {{116, 70},  {216, 70},  {316, 70},  {416, 70},  {516, 70},
                                   {116, 200}, {216, 200}, {316, 200}, {416, 200}, {516, 200}};
// Entries at the same index of `a` and `b` are partners: the first pair lies at places 3 and 6.
// The two lists together use each of the ten places once; a repeated index would stack two cards
// and leave a gap. The six card frames are the turn drawn by art::card.
const Placed<MemoryPairsPuzzle::Row> kMemory{
    .name = "memory",
    .frame = frames::zoom(21),
    .row = {
        .a = {kCardAt[3], kCardAt[7], kCardAt[0], kCardAt[9], kCardAt[5]},
        .b = {kCardAt[6], kCardAt[1], kCardAt[8], kCardAt[2], kCardAt[4]},
        .cardFrames = 6,
        .cardArt = art::card,
        .solvedFlag = "puzzlesolved1",
        .last = {.rewards = {reward(20, "colorwheel_taken", 353, 200)}},
        .art = art::memoryBoard,
    }};

}  // namespace

// Each call names the clip class whose Row type the table was built with, so a new table needs a
// matching call here before it appears in the game.
void placeClips(GameMc& game) {
    place<PartsBoard>(game, kMachine);
    place<AssemblyBoard>(game, kButtonBox);
    place<SlidingTilePuzzle>(game, kTiles);
    place<StagedClip>(game, kDoor);
    // A second clip from the same door row, placed in main2 with its own offset and scale.
    place<StagedClip>(game, kRoomDoor);
    place<MemoryPairsPuzzle>(game, kMemory);
    place<StampPuzzle>(game, kStamps);
    // Shares zoom22 with the stamp board above and has no offset, since its art already draws at
    // the board's seat for the button.
    place<StateMirrorClip>(game, kSpButtonSlot);
    place<WheelLock>(game, kPanel24);
    place<WheelLock>(game, kPanel8);
    place<WheelLock>(game, kPanel6);
    place<RingDial>(game, kDial);
}

}  // namespace wendrel
