/*
 * Builds Tambrel's clip rows as constant tables during static initialisation and hands them to the
 * timeline when placeRoles runs. Small builders derive flags, handlers, drawings and positions
 * from a name or letter. The rows meet the level's rules only through strings, so a clip's name,
 * flag and scene label must be spelled alike here and in rules.cpp. Some rewards consume items won
 * earlier, which chains the puzzles together.
 */
#include "clips.h"

#include <artkit/palette.h>

#include <timeline/picture.h>
#include <timeline/placed.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace tambrel::clips {

using namespace timeline;
namespace pal = artkit::palette;

namespace {

Reward reward(std::string item, std::string handler, double x = 0, double y = 0,
              std::vector<std::string> consumes = {}) {
    // Made before item is moved into the row; afterwards the name could be empty and the wrong
    // drawing would be asked for.
    Drawing draw = art::offered(item);
    return {.item = std::move(item),
            .x = x,
            .y = y,
            .scale = 1.6,
            .draw = std::move(draw),
            .consumes = std::move(consumes),
            .handler = std::move(handler)};
}

// The name yields both flag and handler: "box" gives box_open and box_fun. The flag must also be
// listed in kFlags in rules.cpp. finalFrame goes to the row and to the drawing, so the two agree.
ClickOpenerRow opener(std::string name, int finalFrame, Reward r) {
    return {.name = name,
            .openFlag = name + "_open",
            .finalFrame = finalFrame,
            .reward = std::move(r),
            .handler = name + "_fun",
            .draw = art::opener(name, finalFrame)};
}

const std::vector<Placed<ClickOpenerRow>> kOpeners{
    {.on = "z1", .row = opener("box", 9, reward("teddy", "fun_teddy", 0, -30))},
    {.on = "z7", .row = opener("book", 15, reward("h1", "fun_h1", 0, -10))},
    {.on = "z9", .row = opener("ball", 15, reward("h3", "fun_h3", 0, -10))},
    {.on = "z12", .row = opener("door", 15, reward("r3", "fun_r3", 0, 20))},
    {.on = "z19",
     .row =
         [] {
             // The gift also raises copter_hitted, the flag that the "z19" view names in its
             // ConsumeOnClose in rules.cpp. opener() has no parameter for it, hence the edit after
             // the call.
             ClickOpenerRow row = opener("gift", 22, reward("copter", "fun_copter", 0, -20));
             row.reward.alsoSets = {"copter_hitted"};
             return row;
         }()},
};

WheelLockRow lock(std::string name, std::string plate, std::vector<std::string> gates,
                  std::string_view code, std::string solved, int finalFrame, Reward r,
                  uint32_t color) {
    std::vector<int> answer = wheelFrames(digitFaces(), code);
    const WheelLockRow wheels{};  // the template's wheel size
    // Centres the wheels about x = 0. There is one gap fewer than wheels, so the last is taken
    // off: three wheels 40 wide with gaps of 10 would give 3 * 50 - 10 = 140 and start at -70. A
    // row given its own wheelW or wheelGap would need them used here too.
    const double total =
        double(answer.size()) * (wheels.wheelW + wheels.wheelGap) - wheels.wheelGap;
    return {.name = std::move(name),
            .gates = std::move(gates),
            .answer = std::move(answer),
            .solved = {std::move(solved)},
            .finalFrame = finalFrame,
            .reward = std::move(r),
            .faces = digitFaces(),
            .color = color,
            .wheelX = -total / 2,
            .wheelY = -36,
            .draw = art::lockCase(plate, finalFrame, color)};
}

// The first three gates are flags that frameClues in rules.cpp ties to a view: the teddy's for the
// trunk, the straps' for the tool chest, the chalkboard's for the puzzle safe. The gift safe names
// the three clue cards' flags instead, and its reward consumes the parts p1 to p3.
const std::vector<Placed<WheelLockRow>> kLocks{
    {.on = "z2",
     .row = lock("strapslock", "trunk", {"clue1_seen"}, answers::kStrapsLock, "clue1_apply", 13,
                 reward("straps", "straps_fun", 0, 0, {"teddy"}), pal::teal)},
    {.on = "z3",
     .row = lock("driverlock", "tool chest", {"clue2_seen"}, answers::kDriverLock, "clue2_apply",
                 10, reward("driver", "driver_fun", 0, 0, {"straps"}), pal::red)},
    {.on = "z6",
     .row = lock("piecelock", "puzzle safe", {"clue3_seen"}, answers::kPieceLock, "clue3_apply", 10,
                 reward("p2", "p2_fun"), pal::leafDark)},
    {.on = "z15",
     .row = lock("giftlock", "gift safe", {"cluep1_apply", "cluep2_apply", "cluep3_apply"},
                 answers::kGiftLock, "clues_connect", 13,
                 reward("gift", "gift_fun", 0, 0, {"p1", "p2", "p3"}), pal::woodDark)},
};

// Each doneFlag must match what use() in rules.cpp sets: the driver used on "cage" sets
// driver_hitted. The last frame is written twice per row, and both numbers must change together.
const std::vector<Placed<UseTargetRow>> kUseTargets{
    {.on = "z4",
     .row = {.name = "cage",
             .doneFlag = "driver_hitted",
             .finalFrame = 39,
             .reward = reward("p1", "p1_fun", 0, 40),
             .draw = art::cage(39)}},
    {.on = "z14",
     .row = {.name = "boar",
             .doneFlag = "coin_hitted",
             .finalFrame = 58,
             .reward = reward("p3", "p3_fun", 0, 60),
             .draw = art::piggy(58)}},
};

// For letter "h" the loop gives h1, h2 and h3 at x = -110, 0 and 110. parts() in rules.cpp builds
// the same names with its own loop to 3, so a different count must be set in both.
AssemblyBoardRow board(std::string name, std::string letter, int finalFrame, Reward r) {
    std::vector<BoardPart> parts;
    for (int k = 1; k <= 3; ++k) {
        std::string part = letter + std::to_string(k);
        parts.push_back({part, -110.0 + 110.0 * (k - 1), -10, 1.5, art::item(part, 1)});
    }
    return {.name = std::move(name),
            .letter = letter,
            .parts = std::move(parts),
            .finalFrame = finalFrame,
            .reward = std::move(r),
            .draw = art::partBoard(letter, finalFrame)};
}

const std::vector<Placed<AssemblyBoardRow>> kBoards{
    {.on = "z10", .row = board("heli", "h", 15, reward("r1", "r1_fun", 250, -10))},
    {.on = "z13", .row = board("liver", "r", 20, reward("coin", "coin_fun", 250, -10))},
};

const std::vector<Placed<PickUpRow>> kPickUps{
    {.on = "z8", .row = {.name = "h2", .draw = art::offered("h2"), .handler = "fun_h2"}},
    {.on = "z11", .row = {.name = "r2", .draw = art::offered("r2"), .handler = "fun_r2"}},
};

ClueCardRow makeInbo() {
    ClueCardRow row{.name = "inbo", .letter = "p", .cluePrefix = "cluep", .cardFrames = 10};
    const std::string digits = answers::kGiftLock;  // card N shows the digit of wheel N
    for (int k = 1; k <= 3; ++k) {
        std::string part = "p" + std::to_string(k);
        row.parts.push_back({part, -130.0 + 130.0 * (k - 1), 0, 1, {}});
        // The digits come from the same constant as the gift safe's answer, so clue and lock
        // cannot drift apart. Card 3 reads index 2, so the code needs at least three digits.
        row.cards.push_back(art::clueCard(k, digits.substr(k - 1, 1), row.cardFrames));
    }
    row.draw = art::clueBoard();
    return row;
}

const Placed<ClueCardRow> kInbo{.on = "z18", .row = makeInbo()};

// The landing pad on "page6" takes the helicopter, which lands there and ends the level.
const rt::Point kLandAt{places::landX, places::landY};
const std::vector<Placed<PictureRow>> kPictures{
    {.on = "start",
     .at = {400, 254},  // between the subtitle and the Play button
     .row = {.name = "title_copter", .draw = art::item("copter", 2)}},
    {.on = "z16", .at = {320, 200}, .row = {.name = "teddy_view", .draw = art::item("teddy", 4.5)}},
    {.on = "z17", .at = {320, 200}, .row = {.name = "straps_view", .draw = art::item("straps", 4)}},
};
const Placed<PictureRow> kLand{
    .on = "page6", .at = kLandAt, .row = {.name = "land", .draw = art::landingPad}};
const Placed<EndingClipRow> kCopter1{.on = "page6",
                                     .at = kLandAt,
                                     .row = {.name = "copter1",
                                             .lastFrame = 184,
                                             .shownFlag = "copter1_hitted",
                                             .draw = art::landing(184)}};

}  // namespace

// The only way out for the tables above: a new one has no effect until it is placed here.
void placeRoles(LevelTimeline& lt) {
    place(lt, kPictures);
    place(lt, kOpeners);
    place(lt, kLocks);
    place(lt, kUseTargets);
    place(lt, kBoards);
    place(lt, kPickUps);
    place(lt, kInbo);
    place(lt, kLand);
    place(lt, kCopter1);
}

}  // namespace tambrel::clips
