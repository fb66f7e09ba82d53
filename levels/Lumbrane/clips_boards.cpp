// Lumbrane's socket boards, the plank view and the tile board, one row per clip.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/item_set_view.h"
#include "classbased/placing.h"
#include "classbased/puzzle_facts.h"
#include "classbased/roles.h"
#include "classbased/tile_swap_puzzle.h"
#include "clip_rows.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace lumbrane {

using namespace classbased;

namespace {

// One socket per place: it knows only its own flag.
SocketClip::Row socket(const char* prefix, int k, int frames, FrameArt art) {
    // The flag name is the prefix followed by k, so "flower_hitted" with k = 2 gives
    // "flower_hitted2". The use rule for the same socket in rules.cpp names that flag too, so the
    // two spellings have to change together.
    return {.totalFrames = frames, .sections = {{.flag = numbered(prefix, k)}}, .art = art};
}

// Board rows keep pointers into these socket arrays, so the arrays must outlive the boards and
// stay where they are. They also have to be defined above kBoards: objects at namespace scope in
// one file are built in order of definition, and boardRow reads the flags while kBoards is being
// built.
const SocketClip::Row kFlowerSockets[3] = {socket("flower_hitted", 1, 8, art::flowerSocket<1>),
                                           socket("flower_hitted", 2, 8, art::flowerSocket<2>),
                                           socket("flower_hitted", 3, 8, art::flowerSocket<3>)};
const SocketClip::Row kSymbolSockets[3] = {socket("symbol_hitted", 1, 9, art::symbolSocket<1>),
                                           socket("symbol_hitted", 2, 9, art::symbolSocket<2>),
                                           socket("symbol_hitted", 3, 9, art::symbolSocket<3>)};
// The order matters three times over: entry k - 1 is drawn at kCups[k - 1] and takes the k-th item
// of the zoom14 board in rules.cpp, so ball_hitted3 belongs to the upper right cup and item 27.
const SocketClip::Row kBallSockets[6] = {socket("ball_hitted", 1, 9, art::ballSocket<1>),
                                         socket("ball_hitted", 2, 9, art::ballSocket<2>),
                                         socket("ball_hitted", 3, 9, art::ballSocket<3>),
                                         socket("ball_hitted", 4, 9, art::ballSocket<4>),
                                         socket("ball_hitted", 5, 9, art::ballSocket<5>),
                                         socket("ball_hitted", 6, 9, art::ballSocket<6>)};
// Two boards point at these rows, the one in zoom19 and its copy in main4, so a star placed in the
// close-up shows in the room through the same flag.
const SocketClip::Row kStarSockets[3] = {socket("star_hitted", 1, 9, art::starSocket),
                                         socket("star_hitted", 2, 9, art::starSocket),
                                         socket("star_hitted", 3, 9, art::starSocket)};
const SocketClip::Row kCoinSockets[5] = {
    socket("coin_hitted", 1, 9, art::coinSocket), socket("coin_hitted", 2, 9, art::coinSocket),
    socket("coin_hitted", 3, 9, art::coinSocket), socket("coin_hitted", 4, 9, art::coinSocket),
    socket("coin_hitted", 5, 9, art::coinSocket)};

// Builds the row of one board. The socket prefix, hit name and complete flag are matched by name
// with the board() entries in rules.cpp: "f", "fhit" and "allflower_hitted" stand in both. The
// arrays `sockets` and `at` are read up to index count - 1, so they need at least `count` entries.
AssemblyBoard::Row boardRow(const char* socketPrefix, const SocketClip::Row* sockets,
                            const rt::Point* at, int count, int frames, const char* complete,
                            rt::Rect hit, const char* hitName, FrameArt art) {
    // The completion rule plays the board from frame 2, which is where input goes off. It comes
    // back one frame before the end: a board of 15 frames has input off at 2 and on at 14.
    AssemblyBoard::Row row{.totalFrames = frames,
                           .completeFlag = complete,
                           .inputOff = 2,
                           .inputOn = frames - 1,
                           .hit = {.area = hit, .name = hitName},
                           .art = art};
    // Names count from 1 and arrays from 0, hence k - 1. The flag is taken from the socket's own
    // row instead of being spelled again, so the board and its socket cannot name different flags.
    for (int k = 1; k <= count; ++k)
        row.parts.push_back({.socket = numbered(socketPrefix, k),
                             .flag = sockets[k - 1].sections.front().flag,
                             .at = at[k - 1],
                             .socketRow = &sockets[k - 1]});
    return row;
}

constexpr rt::Point kPots[3] = {{253, 236}, {353, 236}, {453, 236}};
constexpr rt::Point kTablet[3] = {{273, 180}, {353, 180}, {433, 180}};
// Cups 1 to 3 are the upper row and 4 to 6 the lower one, each from left to right.
constexpr rt::Point kCups[6] = {{253, 150}, {353, 150}, {453, 150},
                                {253, 250}, {353, 250}, {453, 250}};

AssemblyBoard::Row flowerRow() {
    AssemblyBoard::Row row = boardRow("f", kFlowerSockets, kPots, 3, 15, "allflower_hitted",
                                      {183, 150, 340, 150}, "fhit", art::flowerBoard);
    // Item 4 is the key that the zoom5 rule expects, so filling the flower stand is what makes
    // main1's door usable.
    row.last.rewards = {reward(4, "key_taken1", 353, 340)};
    return row;
}

AssemblyBoard::Row symbolRow() {
    AssemblyBoard::Row row = boardRow("s", kSymbolSockets, kTablet, 3, 12, "allsymbol_hitted",
                                      {203, 90, 300, 180}, "shit", art::symbolBoard);
    // Item 8 opens view iner1, whose clip in turn offers item 26.
    row.last.rewards = {reward(8, "book_taken1", 353, 300)};
    return row;
}

// The star door: in zoom19 it takes the stars; its copy in main4 only shows them and holds the
// close-up's hotspot while the door is shut.
AssemblyBoard::Row starRow(bool copy) {
    // Both versions share sockets, frames and the way to main5, which exists on the last frame,
    // 20, alone. The door therefore has to finish opening before the arrow can be clicked.
    AssemblyBoard::Row row = boardRow("s", kStarSockets, places::kStarSockets, 3, 20,
                                      "allstar_hitted", places::kStarDoor, "shit", art::starDoor);
    row.buttons = {{.name = "main5",
                    .area = {303, 170, 100, 100},
                    .from = 20,
                    .to = 20,
                    .art = art::starDoorArrow,
                    .hand = true}};
    if (copy) row.hit = {};  // nothing is dropped on the room's copy
    // The hotspot covers the whole door on frame 1 and ends as soon as the opening starts, so it
    // does not compete with the main5 arrow on frame 20.
    if (copy)
        row.buttons.push_back(
            {.name = "zoom19", .area = places::kStarDoor, .from = 1, .to = 1, .hand = true});
    return row;
}

// 120 / 240 = 0.5. The heights give the same ratio, 150 / 300, so one scale serves both axes; a
// change to either rectangle has to keep the proportions equal.
constexpr double kRoomDoorScale = places::kStarDoorInRoom.width / places::kStarDoor.width;

// Use rules find a board by its view and name, so "smc" may stand in both zoom9 and zoom19. The
// copy in main4 is shifted so that the scaled door corner lands on kStarDoorInRoom: x = 390 - 233
// * 0.5 = 273.5 and y = 140 - 56 * 0.5 = 112. The ball and coin boards offer no reward; their
// complete flags are gates of lock1 and lock3 instead.
const Placed<AssemblyBoard::Row> kBoards[] = {
    {.name = "fmc", .frame = frames::zoom(4), .row = flowerRow()},
    {.name = "smc", .frame = frames::zoom(9), .row = symbolRow()},
    {.name = "ballMc",
     .frame = frames::zoom(14),
     .row = boardRow("b", kBallSockets, kCups, 6, 22, "allball_hitted", {183, 90, 340, 220}, "bhit",
                     art::ballBoard)},
    {.name = "smc", .frame = frames::zoom(19), .row = starRow(false)},
    {.name = "starDoor",
     .frame = frames::main(4),
     .x = places::kStarDoorInRoom.x - places::kStarDoor.x * kRoomDoorScale,
     .y = places::kStarDoorInRoom.y - places::kStarDoor.y * kRoomDoorScale,
     .scale = kRoomDoorScale,
     .row = starRow(true)},
    {.name = "bmc",
     .frame = frames::iner(9),
     .row = boardRow("c", kCoinSockets, places::kCoinSockets, 5, 16, "allcoin_hitted",
                     places::kCoinTray, "chit", art::coinBoard)},
};

// --- iner6: the planks laid together, and the tile board they show the picture for ---
ItemSetView::Row plankRow() {
    // The flag "open5" ties this view to the tile board, which names it as its gate. The openers
    // in clips_locks.cpp leave number 5 out of their own "open" flags for that reason.
    ItemSetView::Row row{
        .childPrefix = "p",
        .flagPrefix = "plank_taken",
        .totalFrames = 25,
        .openFlag = "open5",
        .button = {.name = "mc", .area = places::kPlankButton, .art = art::plankButton},
        .handler = "movefun5",
        .art = art::plankView};
    const Art planks[4] = {art::plankPicture<1>, art::plankPicture<2>, art::plankPicture<3>,
                           art::plankPicture<4>};
    // The pictures are stacked one tile height apart, at y = 76, 138, 200 and 262. Their order has
    // to follow plank_taken1 to plank_taken4.
    for (int k = 0; k < 4; ++k)
        row.members.push_back({.at = {60, 76.0 + k * places::kTile}, .art = planks[k]});
    return row;
}
const Placed<ItemSetView::Row> kPlankView{
    .name = "plankMc", .frame = frames::iner(6), .row = plankRow()};

// The reward sits at the middle of the 4 by 4 board: 404 + 2 * 62 = 528 and 80 + 2 * 62 = 204. Its
// flag chest_taken, together with puzzlesolved5, is what lets the planks leave the inventory in
// rules.cpp.
const Placed<TileSwapPuzzle::Row> kTileBoard{
    .name = "tileMc",
    .frame = frames::iner(6),
    .row = {.side = 4,
            .pictures = 4,
            .start = {std::begin(answers::kTileStart), std::end(answers::kTileStart)},
            .goal = {std::begin(answers::kTileGoal), std::end(answers::kTileGoal)},
            .cell = places::kTile,
            .origin = places::kTilesAt,
            .tileArt = art::tile,
            .gateFlag = "open5",
            .solvedFlag = "puzzlesolved5",
            .last = {.rewards = {reward(31, "chest_taken", places::kTilesAt.x + 2 * places::kTile,
                                        places::kTilesAt.y + 2 * places::kTile)}},
            .art = art::tileBoard}};

}  // namespace

void placeBoards(GameMc& game) {
    placeAll<AssemblyBoard>(game, kBoards);
    place<ItemSetView>(game, kPlankView);
    place<TileSwapPuzzle>(game, kTileBoard);
}

}  // namespace lumbrane
