// Rostavel's clips by role, one row per clip, and where they stand.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/parts_board.h"
#include "classbased/placing.h"
#include "classbased/puzzle_facts.h"
#include "classbased/roles.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace rostavel {

using namespace classbased;

namespace {

// Holds Rostavel's interactive clips as constant tables and puts them on the controller's frames
// through placeClips. Each row ties a clip to a frame, and flags carry the state between tables: a
// reward or finished use in one table raises a flag that a mirror, gate or pick-up row in another
// reads. The use rules in rules.cpp reach these clips by frame and clip name, and share their flag
// names and timeline labels, so a rename has to be made in both places. The tables are built when
// the program loads, in the order written, and the placing templates later walk them against the
// game they are given.
std::string num(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// --- PickUpClips: picture `ob`, handler `takeFun1`; the knife of zoom5 shares its flag with
// the crow's reward ---
const Placed<PickUpClip::Row> kPickUps[] = {
    pickUp(frames::zoom(3), 1, "stick_taken1", {353, 205}),
    pickUp(frames::zoom(4), 2, "magnet_taken1", {353, 215}),
    pickUp(frames::zoom(9), 3, "diamond_taken1", {300, 270}),
    pickUp(frames::zoom(5), 4, "knife_taken1", {560, 330}),
    pickUp(frames::zoom(10), 7, "cage_taken1", {353, 150}),
    pickUp(frames::zoom(1), 8, "key_taken1", {353, 215}),
    pickUp(frames::zoom(17), 11, "book_taken1", {300, 235}),
    pickUp(frames::zoom(14), 13, "symbol_taken2", {353, 175}),
    pickUp(frames::zoom(16), 14, "symbol_taken3", {353, 120}),
    pickUp(frames::zoom(19), 18, "stick_taken2", {353, 215}),
    pickUp(frames::zoom(6), 19, "petrol_taken1", {353, 200}),
    pickUp(frames::zoom(20), 20, "cloth_taken1", {353, 210}),
};

// The rooms show these things, small, where they lie until they are taken.
const Placed<TakenMirrorClip::Row> kSeen[] = {
    // The parrot sits on its perch's bar, inside the perch's box.
    {.name = "pic7",
     .frame = frames::main(5),
     .x = 580,
     .y = 138,
     .scale = 0.5,
     .row = {.flag = "cage_taken1", .art = art::itemPicture<7>}},
    {.name = "pic11",
     .frame = frames::main(2),
     .x = 530,
     .y = 232,
     .scale = 0.45,
     .row = {.flag = "book_taken1", .art = art::itemPicture<11>}},
    {.name = "pic6",
     .frame = frames::main(4),
     .x = 158,
     .y = 205,
     .scale = 0.4,
     .row = {.flag = "apple_taken1", .art = art::itemPicture<6>}},
    {.name = "pic1",
     .frame = frames::main(1),
     .x = 140,
     .y = 248,
     .scale = 0.6,
     .row = {.flag = "stick_taken1", .art = art::itemPicture<1>}},
    {.name = "pic19",
     .frame = frames::main(5),
     .x = 481,
     .y = 256,
     .scale = 0.32,
     .row = {.flag = "petrol_taken1", .art = art::itemPicture<19>}},
};

// ... and what the player changed there.
const Placed<StateMirrorClip::Row> kChanged[] = {
    {.name = "openHome",
     .frame = frames::main(2),
     .row = {.when = {"doorpiecehitsolved"}, .art = art::openHouseDoor}},
    {.name = "openDoor",
     .frame = frames::main(3),
     .row = {.when = {"symbolhitsolved"}, .art = art::openCarvedDoor}},
    {.name = "bees",
     .frame = frames::main(4),
     .row = {.unless = {"firestick_hit1"}, .art = art::buzzingBees}},
    {.name = "nestDiamond",
     .frame = frames::main(5),
     .x = 210,
     .y = 104,
     .scale = 0.3,
     .row = {.when = {"diamond_hit1"}, .art = art::itemPicture<3>}},
    {.name = "postRope",
     .frame = frames::main(5),
     .row = {.unless = {"knife_hit1"}, .art = art::postRope}},
};

// The knife leaves the bar once both cuts are made and comes back after the first; the car
// key the same with its two car uses.
const MultiUse kKnife{.item = 4, .flags = {"knife_hit1", "knife_hit2"}};
// Both constants have to stay above kTargets, because objects at namespace scope in one file are
// initialised in the order they are defined and the rows copy them. The car key's flags skip
// key_hit2: that one belongs to item 8, the key used on the bird cage.
const MultiUse kCarKey{.item = 25, .flags = {"key_hit1", "key_hit3"}};

// --- UseTargets: wait on frame 1, play from frame 2, input back on the frame before the last ---
Placed<UseTarget::Row> target(const char* name, int frame, const char* done, int last,
                              LastFrameWork work, FrameArt art, MultiUse twice = {}) {
    // Input returns at last - 1, so the 30-frame car gets it back on frame 29. The done flag has
    // to equal the useFlag of the rule in rules.cpp that drops an item on this target, as with
    // "diamond_hit1" for the crow. A row without a MultiUse gets an empty one, which suits an item
    // used on one target.
    return {.name = name,
            .frame = frame,
            .row = {.doneFlag = done,
                    .totalFrames = last,
                    .inputOn = last - 1,
                    .multiUse = std::move(twice),
                    .last = std::move(work),
                    .art = art}};
}
// "zoom25" is the label that views() in rules.cpp gives to frames::exitScene, where kEnding is
// placed. Both car rows end with this jump, so either use of the car key leads to the ending.
const LastFrameWork kDriveOff{.controllerGoto = "zoom25"};
// Two rows are called "car" and are told apart by frame alone: zoom2 is the car from outside,
// zoom24 its inside. Rope and chair share the knife in the same way, each with its own flag out of
// kKnife. Most rows end by offering an item, whose number is also the position of its "taken" flag
// in kFlags. The paper offers none: it sets Clue1_Saw, the gate that kLock waits for.
const Placed<UseTarget::Row> kTargets[] = {
    target("car", frames::zoom(2), "key_hit1", 30, kDriveOff, art::carDoor, kCarKey),
    target("car", frames::zoom(24), "key_hit3", 25, kDriveOff, art::carInside, kCarKey),
    target("crow", frames::zoom(5), "diamond_hit1", 30,
           {.rewards = {reward(4, "knife_taken1", {190, 330})}}, art::crow),
    target("rope", frames::zoom(7), "knife_hit1", 38,
           {.rewards = {reward(5, "rope_taken1", {470, 300})}}, art::rope, kKnife),
    target("rabbit", frames::zoom(11), "apple_hit1", 33,
           {.rewards = {reward(9, "doorpiece_taken1", {480, 320})}}, art::rabbit),
    target("water", frames::zoom(12), "magnet_hit1", 40,
           {.rewards = {reward(10, "doorpiece_taken2", {500, 150})}}, art::water),
    target("chair", frames::zoom(15), "knife_hit2", 26,
           {.rewards = {reward(12, "symbol_taken1", {353, 215})}}, art::chair, kKnife),
    target("honey", frames::zoom(23), "firestick_hit1", 36,
           {.rewards = {reward(21, "blade_taken1", {353, 300})}}, art::bees),
    target("paper", frames::iner(3), "cluepaper_hit1", 15,
           {.setFlag = "Clue1_Saw", .storeFlag = true}, art::paperHalves),
    target("gift", frames::iner(5), "blade_hit1", 23,
           {.rewards = {reward(25, "key_taken2", {353, 290})}}, art::bag),
};

// --- SteppedTargets: the bird cage (its first step a jump) and the two crafts ---
const Placed<SteppedTarget::Row> kCage{
    .name = "snake",
    .frame = frames::zoom(8),
    .row = {.totalFrames = 91,
            .labels = {{2, "a"}},
            .stages = {{.flag = "parrot_hit1", .rest = "a"}, {.flag = "key_hit2"}},
            .inputOff = {3},
            .inputOn = {90},
            .last = {.rewards = {reward(6, "apple_taken1", {540, 330})}},
            .art = art::birdCage}};

// Each stage plays up to the label it rests on, and the next one starts on the label after it.
// Input goes off where a stage starts and comes back one frame before it rests. In the second
// craft the cloth plays 2 to 19 (input on at 18), the petrol 20 to 53 (on at 52) and the lighter
// 54 to 80 (on at 79). The rules in rules.cpp wait on s3 and s5 and play from s4 and s6, so moving
// a label means moving its input frames too.
const Placed<SteppedTarget::Row> kCrafts[] = {
    {.name = "stick",
     .frame = frames::iner(1),
     .row = {.totalFrames = 20,
             .labels = {{10, "s3"}, {11, "s4"}},
             .stages = {{.flag = "rope_hit1", .rest = "s3"}, {.flag = "magnet_hit2"}},
             .inputOff = {2, 11},
             .inputOn = {9, 19},
             .last = {.rewards = {reward(22, "magnet_taken2", {353, 220})}},
             .art = art::magnetRod}},
    {.name = "stick",
     .frame = frames::iner(4),
     .row = {.totalFrames = 80,
             .labels = {{19, "s3"}, {20, "s4"}, {53, "s5"}, {54, "s6"}},
             .stages = {{.flag = "cloth_hit1", .rest = "s3"},
                        {.flag = "petrol_hit1", .rest = "s5"},
                        {.flag = "lighter_hit1"}},
             .inputOff = {2, 20, 54},
             .inputOn = {18, 52, 79},
             .last = {.rewards = {reward(24, "firestick_taken1", {353, 220})}},
             .art = art::fireStick}},
};

// --- AssemblyBoards: the house door (two symbol pieces) and the carved door (three symbols) ---
AssemblyBoard::Part piece(const char* socket, const char* flag, rt::Point at, FrameArt art) {
    // The socket is the child name that the matching part rule in rules.cpp shows, and the flag is
    // that rule's prefix with its number: "s2" goes with "doorpiece_hit" and 2. A part's picture
    // does not animate, hence one frame.
    return {.socket = socket, .flag = flag, .at = at, .frames = 1, .art = art};
}
// The number of parts and the complete flag have to agree with the count and solved flag given to
// part() in rules.cpp: 2 for the house door, 3 for the carved door. The complete flags are also
// read by kChanged, which then shows the doors open in the rooms. The house door gives no item;
// instead its button to main3 exists on frame 10 alone, the last one, so the way in appears once
// the door has finished opening.
const Placed<AssemblyBoard::Row> kBoards[] = {
    {.name = "home",
     .frame = frames::zoom(13),
     .row = {.totalFrames = 10,
             .parts = {piece("s1", "doorpiece_hit1", places::kPieceSockets[0], art::pieceLeft),
                       piece("s2", "doorpiece_hit2", places::kPieceSockets[1], art::pieceRight)},
             .partsHidden = true,
             .completeFlag = "doorpiecehitsolved",
             .inputOff = 2,
             .inputOn = 9,
             .buttons = {{.name = "main3",
                          .area = places::kDoorway,
                          .from = 10,
                          .to = 10,
                          .art = art::doorwayArrow,
                          .hand = true}},
             .art = art::houseDoor}},
    {.name = "door",
     .frame = frames::zoom(18),
     .row = {.totalFrames = 14,
             .parts = {piece("i1", "symbol_hit1", places::kSymbolSockets[0], art::symbolPart<12>),
                       piece("i2", "symbol_hit2", places::kSymbolSockets[1], art::symbolPart<13>),
                       piece("i3", "symbol_hit3", places::kSymbolSockets[2], art::symbolPart<14>)},
             .partsHidden = true,
             .completeFlag = "symbolhitsolved",
             .inputOff = 2,
             .inputOn = 13,
             .last = {.rewards = {reward(15, "cluepaper_taken1", {353, 210})}},
             .art = art::carvedDoor}},
};

// --- the strongbox: three wheels that stop on their last value, two rewards ---
std::vector<WheelLock::Control> wheels() {
    std::vector<WheelLock::Control> out;
    // The offset k - 1 centres the row on midX for exactly three wheels: with a pitch of 80 they
    // stand at x = 273, 353 and 433, named L1 to L3. Another number of wheels needs a new offset
    // as well as a new bound.
    for (int k = 0; k < 3; ++k)
        out.push_back(
            {num("L", k + 1), {places::midX + (k - 1) * places::kWheelPitch, places::kWheelY}});
    return out;
}
// The gate flag comes from the "paper" target, so the clue has to be put together before this lock
// can be solved. Two rewards stand on one clip, which is why each has its own child name and the
// second its own handler. Item 23 is consumed here because it opens the view with that paper and
// has no consumeOnClose row in rules.cpp.
const Placed<WheelLock::Row> kLock{
    .name = "lock",
    .frame = frames::zoom(21),
    .row = {
        .controls = wheels(),
        .wheelFrames = 9,
        .wheelArt = art::wheel,
        .answer = wheelFrames(answers::kWheels),
        .gates = {"Clue1_Saw"},
        .solvedFlag = "clickNum1_Corrected",
        .totalFrames = 11,
        .inputOff = 2,
        .inputOn = 10,
        .last =
            {.rewards = {{.item = 16, .flag = "lighter_taken1", .child = "ob1", .x = 303, .y = 215},
                         {.item = 17,
                          .flag = "gift_taken1",
                          .child = "ob2",
                          .handler = "takeFun2",
                          .x = 413,
                          .y = 215}},
             .consume = {23}},
        .clickHandler = "clickFun7",
        .art = art::strongbox,
        .wraps = false}};

// --- the book in its view: a click on its cover `mv` opens it ---
const Placed<ClickOpener::Row> kBook{
    .name = "book",
    .frame = frames::iner(2),
    .row = {.totalFrames = 24,
            .stages = {{.flag = "open1", .button = "mv", .handler = "mvfunc"}},
            .inputOff = {2},
            .inputOn = {23},
            .last = {.rewards = {reward(23, "cluepaper_taken2", {460, 200})}},
            .buttons = {{.name = "mv", .area = {283, 90, 220, 260}, .art = art::bookCover}},
            .art = art::bookOpener}};

// --- holders of the hotspots that stand inside other clips: the boat and the car's window ---
const Placed<PartsBoard::Row> kHolders[] = {
    {.name = "boat",
     .frame = frames::main(5),
     .row = hotspotHolder("zoom6", places::kBoat, art::boat)},
    {.name = "window",
     .frame = frames::zoom(2),
     .row = hotspotHolder("zoom24", places::kCarWindow, art::carWindow)},
};

// --- the ending: the car drives off as soon as the exit scene shows it ---
const Placed<EndingClip::Row> kEnding{
    .name = "drive",
    .frame = frames::exitScene,
    .row = {.totalFrames = 150, .inputOff = 1, .art = art::ending}};

}  // namespace

// buildScenes calls this last, after the backgrounds, arrows and room hotspots. A table that is
// not passed on here puts nothing on the stage. The class in angle brackets has to be the one
// whose Row the table holds.
void placeClips(GameMc& game) {
    placeAll<PickUpClip>(game, kPickUps);
    // These mirrors read flags raised elsewhere. Four of them follow pick-ups from kPickUps; the
    // apple in main4 goes when the bird cage's reward raises apple_taken1.
    placeAll<TakenMirrorClip>(game, kSeen);
    placeAll<StateMirrorClip>(game, kChanged);
    placeAll<UseTarget>(game, kTargets);
    // The cage is a single row and goes through place, while the crafts are an array of the same
    // class and go through placeAll.
    place<SteppedTarget>(game, kCage);
    placeAll<SteppedTarget>(game, kCrafts);
    placeAll<AssemblyBoard>(game, kBoards);
    place<WheelLock>(game, kLock);
    // The book's reward is item 23, which opens the view where the "paper" target waits, so the
    // strongbox's gate depends on this clip as well.
    place<ClickOpener>(game, kBook);
    // The room spot list in places.h covers 22 of the 24 close-ups; these two holders supply the
    // ways into zoom6 and zoom24.
    placeAll<PartsBoard>(game, kHolders);
    // The ending turns input off on its first frame, and its row names no frame that turns it back
    // on.
    place<EndingClip>(game, kEnding);
}

}  // namespace rostavel
