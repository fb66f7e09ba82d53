// Lumbrane's wheel locks, click openers, use targets, the hall door and the way out, one row
// per clip.
#include <string>

#include "answers.h"
#include "art.h"
#include "classbased/placing.h"
#include "classbased/roles.h"
#include "clip_rows.h"
#include "places.h"
#include "rules.h"
#include "scenes.h"

namespace lumbrane {

using namespace classbased;

namespace {

// --- the four wheel locks: every click turns one wheel and plays "click" ---
std::vector<WheelLock::Control> wheels(int count, double cx) {
    // The wheels are spread evenly around cx. Three wheels at 353 stand at 289, 353 and 417; four
    // stand at 257, 321, 385 and 449. Dividing by 2.0 matters for even counts, since integer
    // division would shift the row by half a pitch.
    std::vector<WheelLock::Control> out;
    for (int k = 0; k < count; ++k)
        out.push_back({numbered("N", k + 1),
                       {cx + (k - (count - 1) / 2.0) * places::kWheelPitch, places::kWheelY}});
    return out;
}

// Holds what the four locks have in common; the callers add rewards, consumed items and any
// different ending. `count` sets the number of wheels while `code` gives the answer, so the two
// have to be changed together.
WheelLock::Row lockRow(int count, double cx, const char* code, std::vector<std::string> gates,
                       const char* solved, int frames, FrameArt art) {
    // Input goes off at frame 2 of the opening and on again one frame before the end, so the
    // reward on the last frame can be clicked: for 13 frames that is frame 12.
    return {.controls = wheels(count, cx),
            .wheelFrames = 10,
            .wheelArt = art::wheel,
            .answer = wheelFrames(code),
            .gates = std::move(gates),
            .solvedFlag = solved,
            .clickSound = true,
            .totalFrames = frames,
            .inputOff = 2,
            .inputOn = frames - 1,
            .art = art};
}

// The gate is set by the ball board in zoom14, although this lock stands in zoom15. Its reward,
// item 13, opens view iner5, and that view sets the gate of the star lock.
WheelLock::Row cluePaperLock() {
    WheelLock::Row row = lockRow(3, places::midX, answers::kCluePaper, {"allball_hitted"},
                                 "puzzlesolved1", 13, art::lock<3, 13>);
    row.last.rewards = {reward(13, "clue_taken1", places::midX, 300)};
    return row;
}

WheelLock::Row starLock() {
    WheelLock::Row row = lockRow(3, places::midX, answers::kStar, {"clue_seen2"}, "puzzlesolved2",
                                 20, art::lock<3, 20>);
    // Item 13 has served its purpose once this lock is solved. The consume rule for "i13" in
    // rules.cpp waits for the same puzzlesolved2 flag, so both places have to agree.
    row.consumeOnSolve = {13};
    row.last.rewards = {reward(14, "star_taken1", places::midX, 300)};
    return row;
}

// This lock stands in iner3, the view item 9 opens, and waits for clue_seen4, which view iner2
// sets. Solving it consumes item 26, the one that opens iner2. The two rewards lie 40 pixels
// either side of the middle, at 313 and 393.
WheelLock::Row boxLock() {
    WheelLock::Row row = lockRow(4, places::midX, answers::kBox, {"clue_seen4"}, "puzzlesolved4",
                                 20, art::lock<4, 20>);
    row.consumeOnSolve = {26};
    row.last.rewards = {reward(27, "ball_taken3", 313, 300), reward(28, "ball_taken4", 393, 300)};
    return row;
}

// The chest lock keeps input off after its opening: the way out in main5 turns it on again.
WheelLock::Row chestLock() {
    // Two gates have to be met: clue_seen3 comes from looking at zoom28, and allcoin_hitted from
    // the coin board that shares view iner9 with this lock.
    WheelLock::Row row =
        lockRow(4, places::kChestLockX, answers::kChest, {"clue_seen3", "allcoin_hitted"},
                "puzzlesolved3", 9, art::lock<4, 9, 500>);
    // Replaces the frames - 1 = 8 that lockRow filled in, so it has to come after that call.
    row.inputOn = 0;
    row.consumeOnSolve = {31};
    // The last frame sets and stores anim_over2, and the jump to main5 depends on the same flag
    // being unset. Once it is stored, coming back to this frame does not send the player away
    // again.
    row.last = {.setFlag = "anim_over2",
                .storeFlag = true,
                .controllerGoto = "main5",
                .gotoUnless = "anim_over2"};
    return row;
}

// The number in each lock's name is also the number of its puzzlesolved flag; number 5 belongs to
// the tile board.
const Placed<WheelLock::Row> kLocks[] = {
    {.name = "lock1", .frame = frames::zoom(15), .row = cluePaperLock()},
    {.name = "lock2", .frame = frames::zoom(16), .row = starLock()},
    {.name = "lock4", .frame = frames::iner(3), .row = boxLock()},
    {.name = "lock3", .frame = frames::iner(9), .row = chestLock()},
};

// --- click openers: each stage's handler stays on `mc`, so a rest runs every earlier one too ---
StagedClip::StageRow stage(int n, const char* rest) {
    // Flag and handler share the number n: stage 4 uses "open4" and "movefun4". The numbers
    // therefore have to be unique across the openers, not just within one clip.
    return {.flag = numbered("open", n),
            .rest = rest,
            .button = "mc",
            .handler = numbered("movefun", n),
            .storeFlag = true,
            .removesHandler = false,
            .clickSound = true,
            .startFrame = 0};
}

// A book has three stages with consecutive flags, starting at `first`. Input goes off one frame
// after each resting label and `on` lists where it returns. For book1, with labels at 7 and 14 and
// 19 frames, the off frames 2, 8 and 15 pair with 6, 13 and 18, so the book accepts clicks at both
// rests. The button ends one frame before the last, which leaves the rewards uncovered.
StagedClip::Row bookRow(int first, int frames, int a2, int a3, std::vector<int> on,
                        std::vector<RewardRow> rewards, FrameArt art) {
    return {.totalFrames = frames,
            .labels = {{a2, "a2"}, {a3, "a3"}},
            .stages = {stage(first, "a2"), stage(first + 1, "a3"), stage(first + 2, "")},
            .inputOff = {2, a2 + 1, a3 + 1},
            .inputOn = std::move(on),
            .last = {.rewards = std::move(rewards)},
            .buttons = {{.name = "mc",
                         .area = {223, 100, 260, 260},
                         .from = 1,
                         .to = frames - 1,
                         .art = art::pageButton}},
            .art = art};
}

// The books use open1 to open3 and open6 to open8, and the bucket uses open4. The bucket opens in
// a single stage, so its button is needed on frame 1 alone.
const Placed<ClickOpener::Row> kOpeners[] = {
    {.name = "book1",
     .frame = frames::iner(1),
     .row = bookRow(1, 19, 7, 14, {6, 13, 18}, {reward(26, "clue_taken2", places::midX, 230)},
                    art::bookOpener<19>)},
    {.name = "book2",
     .frame = frames::iner(8),
     .row = bookRow(6, 30, 7, 13, {6, 12, 29},
                    {reward(34, "coin_taken4", 313, 230), reward(35, "coin_taken5", 393, 230)},
                    art::bookOpener<30>)},
    {.name = "bucket",
     .frame = frames::iner(4),
     .row = {.totalFrames = 30,
             .stages = {stage(4, "")},
             .inputOff = {2},
             .inputOn = {29},
             .last = {.rewards = {reward(29, "ball_taken5", 313, 250),
                                  reward(30, "ball_taken6", 393, 250)}},
             .buttons = {{.name = "mc",
                          .area = {243, 115, 220, 60},
                          .from = 1,
                          .to = 1,
                          .art = art::lidButton}},
             .art = art::bucketOpener}},
};

// --- use targets ---
const rt::Rect kKeyhole{323, 170, 60, 90};

// The doneFlag, the clip name and the hit name repeat what the single() rules in rules.cpp say, so
// a rename has to be made in both files. The first lock gives no item: it returns to main1, where
// key_hitted1 lets the hall door open. The second lock gives two of the three stars that the star
// door takes; lock2 gives the other.
const Placed<UseTarget::Row> kTargets[] = {
    {.name = "dmc1",
     .frame = frames::zoom(5),
     .row = {.doneFlag = "key_hitted1",
             .totalFrames = 20,
             .inputOn = 19,
             .last = {.controllerGoto = "main1"},
             .hit = {.area = kKeyhole, .name = "khit"},
             .art = art::firstKeyLock}},
    {.name = "dollMc",
     .frame = frames::iner(7),
     .row = {.doneFlag = "hammer_hitted",
             .totalFrames = 34,
             .inputOn = 33,
             .last = {.rewards = {reward(32, "coin_taken2", 303, 350),
                                  reward(33, "coin_taken3", 403, 350)}},
             .hit = {.area = {273, 110, 160, 220}, .name = "hhit"},
             .art = art::toy}},
    {.name = "kmc",
     .frame = frames::zoom(18),
     .row = {.doneFlag = "key_hitted2",
             .totalFrames = 27,
             .inputOn = 26,
             .last = {.rewards = {reward(16, "star_taken2", 313, 220),
                                  reward(17, "star_taken3", 393, 220)}},
             .hit = {.area = kKeyhole, .name = "khit"},
             .art = art::secondKeyLock}},
};

// --- main1's door: shut until the first key was used, then it opens once onto main2 ---
const Placed<StateMirrorClip::Row> kHallDoor{
    .name = "door",
    .frame = frames::main(1),
    .row = {
        .when = {"key_hitted1"},
        .form = StateMirrorClip::Form::Play,
        .totalFrames = 35,
        .frames = art::hallDoor,
        .doneFlag = "anim_over1",
        .links = {{.name = "zoom5", .area = places::kHallDoor, .from = 1, .to = 1, .hand = true},
                  {.name = "main2",
                   .area = {345, 120, 100, 100},
                   .from = 35,
                   .to = 35,
                   .art = art::hallDoorArrow,
                   .hand = true}}}};

// The chest lock sets puzzlesolved3 and then leads to main5, so this clip finds its start flag set
// on arrival.
const Placed<EndingClip::Row> kExit{
    .name = "exitMc",
    .frame = frames::main(5),
    .row = {.totalFrames = 147, .startFlag = "puzzlesolved3", .art = art::exitDoor}};

}  // namespace

// lock3 lands in iner9 beside the coin board from placeBoards; the two work together through the
// allcoin_hitted flag.
void placeLocks(GameMc& game) {
    placeAll<WheelLock>(game, kLocks);
    placeAll<ClickOpener>(game, kOpeners);
}

// The first key lock and the hall door stand in different scenes and are joined by key_hitted1.
void placeTargets(GameMc& game) {
    placeAll<UseTarget>(game, kTargets);
    place<StateMirrorClip>(game, kHallDoor);
    place<EndingClip>(game, kExit);
}

}  // namespace lumbrane
