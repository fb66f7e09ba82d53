/*
 * Builds the tables of everything the player can pick up, use an item on, assemble or unlock, and
 * hands them to the level's timeline. Small helpers turn names and frame numbers into rows, and
 * placeRoles then places the tables one after another. The rows are linked only by strings: the
 * item one row gives as its reward is a part or tool that another row asks for, and flags set here
 * are also read by the room drawings. A changed name therefore has to be changed wherever it
 * appears.
 */
#include "clips.h"

#include <timeline/assembly_board.h>
#include <timeline/click_opener.h>
#include <timeline/pickup_clip.h>
#include <timeline/placed.h>
#include <timeline/use_target.h>
#include <timeline/wheel_lock.h>

#include "answers.h"
#include "art.h"
#include "places.h"

namespace ulvessa::clips {

using namespace timeline;

namespace {

Reward reward(std::string item, std::string handler, double x = 0, double y = 0) {
    // The drawing is made while `item` still holds its text; the next statement moves the string
    // away.
    Drawing draw = art::offered(item);
    return {.item = std::move(item),
            .x = x,
            .y = y,
            .draw = std::move(draw),
            .handler = std::move(handler)};
}

Placed<PickUpRow> pickUp(std::string on, const std::string& name) {
    // The scene name carries the spot number after its first letter, so "z10" gives 10 and offerY
    // gives 194. It has to be read before `on` is moved into the row.
    const double y = places::offerY(std::stoi(on.substr(1)));
    return {.on = std::move(on),
            .at = {400, y},
            .row = {.name = name, .draw = art::offered(name), .handler = "fun_" + name}};
}

// Where each thing lies: the ladder in its corner, the pots on the shelf and in the cupboard...
const std::vector<Placed<PickUpRow>> kPickUps{
    pickUp("z1", "ladder"), pickUp("z2", "p1"),   pickUp("z4", "torch"),  pickUp("z6", "p3"),
    pickUp("z8", "hammer"), pickUp("z10", "bag"), pickUp("z13", "stick"), pickUp("z14", "cloth"),
    pickUp("z15", "gum"),   pickUp("z17", "h3"),  pickUp("z18", "b2"),    pickUp("z21", "s2"),
    pickUp("z22", "s3"),    pickUp("z24", "b3"),  pickUp("z25", "h2"),
};

// `n` is both the row's final frame and the length passed to the drawing, so the two cannot drift
// apart.
Placed<UseTargetRow> target(std::string on, const std::string& name, std::string doneFlag, int n,
                            Reward r) {
    return {.on = std::move(on),
            .row = {.name = name,
                    .doneFlag = std::move(doneFlag),
                    .finalFrame = n,
                    .reward = std::move(r),
                    .draw = art::useTarget(name, n)}};
}

const std::vector<Placed<UseTargetRow>> kTargets{
    target("z3", "pit", "ladder_hitted", 40, reward("p2", "p2_fun", 0, 30)),
    target("z7", "box2", "torch_hitted", 13, reward("f1", "f1_fun", 0, 20)),
    target("z9", "pot", "hammer_hitted", 35, reward("f2", "f2_fun", 0, 40)),
    target("z11", "table", "key_hitted", 39, reward("f3", "f3_fun", 0, 30)),
    target("z16", "hole", "oil2_hitted", 28, reward("paper", "paper_fun")),
    [] {
        // Taking the second oil out also marks the gum as spent, so closing its view drops it.
        auto row = target("z30", "gum", "oil_hitted", 41, reward("oil1", "fun_oil1", 60, -30));
        // The gum is used in its own view, not at a hot spot, so the row sets its own position;
        // the other targets keep the default.
        row.at = {400, 220};
        row.row.reward.alsoSets = {"oil1_hitted"};
        return row;
    }(),
};

// Makes a board for three parts named by a letter and a number: "p" asks for p1, p2 and p3, set at
// x = -110, 0 and 110.
AssemblyBoardRow three(std::string name, const std::string& letter, int n, Reward r) {
    std::vector<BoardPart> parts;
    for (int k = 1; k <= 3; ++k) {
        std::string part = letter + std::to_string(k);
        parts.push_back(
            {part, -110.0 + 110.0 * (k - 1), art::partRow(name), 1, art::item(part, 1.6)});
    }
    // Fetched before `name` is moved into the row, because .name is initialised ahead of .draw.
    Animation draw = art::partBoard(name, n);
    return {.name = std::move(name),
            .letter = letter,
            .parts = std::move(parts),
            .finalFrame = n,
            .reward = std::move(r),
            .draw = std::move(draw)};
}

// The three waters a1, a2 and a3 come from the coffin, bat and skull boards. The reward is left
// empty, since completing this board ends the level.
AssemblyBoardRow cauldron() {
    AssemblyBoardRow row = three("final1", "a", 112, {});
    row.endsLevel = true;
    return row;
}

// The parts share no letter and number pattern, so they are listed by hand and `letter` stays
// empty.
AssemblyBoardRow stickAndCloth() {
    Reward oil = reward("oil", "fun_oil", 0, -10);
    oil.clearsLock = "close_ban1";
    return {.name = "inbo1",
            .letter = "",
            .parts = {{"stick", -90, -10, 1, art::item("stick", 1.8)},
                      {"cloth", 90, -10, 1, art::item("cloth", 1.8)}},
            .finalFrame = 16,
            .reward = std::move(oil),
            .partsOnCompleted = false,
            .draw = art::partBoard("inbo1", 16)};
}

// The boards feed one another: box1 gives b1 for the bat, the hat gives s1 for the skull, and the
// coffin, bat and skull give the waters for the cauldron.
const std::vector<Placed<AssemblyBoardRow>> kBoards{
    {.on = "z5", .row = three("box1", "p", 15, reward("b1", "b1_fun", 0, -60))},
    {.on = "z12", .row = three("coffin", "f", 15, reward("a1", "a1_fun", 0, 95))},
    {.on = "z20", .row = three("hat", "h", 15, reward("s1", "s1_fun", 0, -100))},
    {.on = "z23", .row = three("bat", "b", 15, reward("a2", "a2_fun", -250, 60))},
    {.on = "z26", .row = three("skull", "s", 18, reward("a3", "a3_fun", 0, -105))},
    {.on = "z27", .row = cauldron()},
    {.on = "z29", .at = {400, 230}, .row = stickAndCloth()},
};

const Placed<ClickOpenerRow> kBag{.on = "z28", .at = {400, 230}, .row = [] {
                                      // Taking the key marks the bag as emptied, so closing its
                                      // view drops it.
                                      Reward key = reward("key", "fun_key", 0, -40);
                                      key.alsoSets = {"key1_hitted"};
                                      return ClickOpenerRow{.name = "bag1",
                                                            .openFlag = "bag1_open",
                                                            .finalFrame = 12,
                                                            .reward = std::move(key),
                                                            .handler = "bag1_fun",
                                                            .draw = art::bag(12)};
                                  }()};

// The safe stands in the attic; the paper that gives its code is read in its own view.
const Placed<WheelLockRow> kSafe{
    .on = "z19", .row = [] {
        // The paper clue draws its digits from the same constant, so the lock and its hint stay in
        // step when the code changes.
        std::vector<int> answer = wheelFrames(digitFaces(), answers::kSafe);
        const WheelLockRow wheels{};
        // There is one gap fewer than there are wheels, so the last one is taken off. If four
        // wheels were 50 wide with gaps of 10, the total would be 230 and the row would start at
        // -115, centred on the safe.
        const double total =
            double(answer.size()) * (wheels.wheelW + wheels.wheelGap) - wheels.wheelGap;
        Reward hat = reward("h1", "h1_fun", 0, 10);
        // The paper has done its work once the hat is taken out, so the reward uses it up.
        hat.consumes = {"paper"};
        return WheelLockRow{.name = "puzzle",
                            .gates = {"clue1_seen"},
                            .answer = std::move(answer),
                            .solved = {"clue1_apply"},
                            .finalFrame = 11,
                            .reward = std::move(hat),
                            .faces = digitFaces(),
                            .color = 0x5E6A70,
                            .wheelX = -total / 2,
                            .wheelY = -40,
                            .draw = art::safe(11)};
    }()};

}  // namespace

void placeRoles(LevelTimeline& lt) {
    place(lt, kPickUps);
    place(lt, kTargets);
    place(lt, kBoards);
    place(lt, kBag);
    place(lt, kSafe);
}

}  // namespace ulvessa::clips
