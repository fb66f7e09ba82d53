// Wendrel's tables, row for row.
#include "rules.h"

#include "art.h"
#include "scenes.h"

namespace wendrel {

using namespace classbased;

namespace {

// The flag is passed in because only the balls number theirs like the item: item 13 uses
// button_taken1 and item 16 uses key_taken1. The instance and handler do follow the item number,
// so item 13 gives pt13 and takeFun13.
ControllerPickUp pickUp(int item, std::string flag) {
    return {.instance = numbered("pt", item),
            .item = item,
            .flag = std::move(flag),
            .handler = numbered("takeFun", item)};
}

// Both closeUps() and flags() build the names here, so they cannot drift apart. The room copies in
// scenes.cpp spell the same names out by hand and must be changed along with this.
std::string ballFlag(int k) {
    return numbered("ball_taken", k);
}

CloseUpRow closeUp(int n, const char* back, std::vector<ControllerPickUp> pickUps = {}) {
    return {.name = numbered("zoom", n),
            .frame = frames::zoom(n),
            .back = back,
            .pickUps = std::move(pickUps)};
}

// A close-up reached through the machine: it always leads back to zoom1 and carries a gate on the
// given flag.
CloseUpRow gated(int n, const char* flag) {
    return {.name = numbered("zoom", n),
            .frame = frames::zoom(n),
            .gate = isSet(flag),
            .back = "zoom1"};
}

CloseUpRow clue(int n, const char* back, const char* flag) {
    return {.name = numbered("zoom", n),
            .frame = frames::zoom(n),
            .back = back,
            .clueFlag = flag,
            .storeClue = true};
}

// Gives 28 rows in the order zoom1 to zoom28, the same count that buildScenes places on frames 26
// to 53.
std::vector<CloseUpRow> closeUps() {
    std::vector<CloseUpRow> rows{closeUp(1, "main2")};
    // Ball k lies in close-up k + 1, and the way back must be the room where kSpots puts that
    // close-up. Ball 5 is in zoom6 and returns to main1, ball 6 in zoom7 to main2, ball 10 in
    // zoom11 to main3.
    for (int k = 1; k <= 12; ++k)
        rows.push_back(closeUp(k + 1,
                               k <= 5   ? "main1"
                               : k <= 9 ? "main2"
                                        : "main3",
                               {pickUp(k, ballFlag(k))}));
    rows.push_back(closeUp(14, "main2", {pickUp(13, "button_taken1")}));
    rows.push_back(closeUp(15, "main3", {pickUp(14, "button_taken2")}));
    rows.push_back(closeUp(16, "main1"));
    // The gate is the flag that the ball machine's completion sets in useRules(), so the two names
    // must stay equal.
    rows.push_back(gated(17, "allball_hitted"));
    rows.push_back(closeUp(18, "main1", {pickUp(16, "key_taken1")}));
    rows.push_back(closeUp(19, "main2"));
    rows.push_back(clue(20, "main3", "clue_seen7"));
    rows.push_back(closeUp(21, "main1"));
    rows.push_back(gated(22, "puzzlesolved3"));
    rows.push_back(clue(23, "main1", "clue_seen6"));
    rows.push_back(closeUp(24, "main2"));
    rows.push_back(closeUp(25, "main2", {pickUp(19, "redbutton_taken2")}));
    rows.push_back(gated(26, "puzzlesolved4"));
    rows.push_back(closeUp(27, "main3"));
    rows.push_back(gated(28, "puzzlesolved5"));
    return rows;
}

// The names must match, letter for letter, those used by the close-up rows, the drop rules and the
// room pictures.
std::vector<std::string> flags() {
    std::vector<std::string> f{"puzzlesolved1", "puzzlesolved2", "puzzlesolved3",
                               "puzzlesolved4", "puzzlesolved6", "puzzlesolved7",
                               "clue_seen6",    "clue_seen7",    "puzzlesolved5"};
    // Counts from 0, unlike the ball loops: anim_over0 to anim_over4, five flags.
    for (int k = 0; k <= 4; ++k) f.push_back(numbered("anim_over", k));
    f.insert(f.end(), {"key_hitted1", "colorwheel_hitted", "puzzlepiece_hitted"});
    for (int k = 1; k <= 12; ++k) f.push_back(numbered("ball_hitted", k));
    f.insert(f.end(),
             {"allball_hitted", "button_hitted1", "button_hitted2", "allbutton_hitted",
              "spbutton_hitted", "redbutton_hitted1", "redbutton_hitted2", "allredbutton_hitted"});
    for (int k = 1; k <= 12; ++k) f.push_back(ballFlag(k));
    f.insert(f.end(),
             {"button_taken1", "button_taken2", "puzzlepiece_taken", "key_taken1", "spbutton_taken",
              "redbutton_taken1", "redbutton_taken2", "colorwheel_taken"});
    return f;
}

// Fills in what all drop rules share and leaves socket, completion, chain and then at their
// defaults. Callers that go on to sockets() pass an empty useFlag, since each place gets its own
// there.
UseRule dropOn(const char* label, std::vector<std::string> items, std::string useFlag,
               const char* target, int waits, const char* hit, Action action) {
    return {.label = label,
            .items = std::move(items),
            .useFlag = std::move(useFlag),
            .target = target,
            .waitsAt = frame(waits),
            .hitArea = child(hit),
            .action = std::move(action)};
}

// A board's numbered places, filled from the lowest free one: one row per place.
void sockets(std::vector<UseRule>& rules, UseRule row, const char* family, int count,
             const char* part, Completion done) {
    for (int k = 1; k <= count; ++k) {
        // Each place starts from a fresh copy, because r is moved into the list at the end of the
        // turn.
        UseRule r = row;
        r.useFlag = numbered(family, k);
        // The part's name goes to one of two spots, depending on the action: PlaySocket gets it as
        // the socket, while ShowChild keeps the socket empty and gets it as the child to show. For
        // place 2 of the box that is socket b2.
        r.socket = row.action.kind == Action::Kind::PlaySocket ? numbered(part, k) : "";
        if (row.action.kind == Action::Kind::ShowChild) r.action = showChild(numbered(part, k));
        r.completion = done;
        r.chain = family;
        rules.push_back(std::move(r));
    }
}

std::vector<UseRule> useRules() {
    std::vector<UseRule> rules{
        dropOn("zoom19", {"i16"}, "key_hitted1", "doorMc", 1, "khit", playFrom(2)),
        dropOn("zoom28", {"i20"}, "colorwheel_hitted", "cirMc", 1, "chit", gotoStop(2)),
        dropOn("zoom22", {"i17"}, "spbutton_hitted", "smc", 1, "shit", gotoStop(2)),
    };
    // This is the one rule that waits at frame 2 of its target; the others wait at frame 1.
    UseRule piece =
        dropOn("zoom17", {"i15"}, "puzzlepiece_hitted", "pmc", 2, "phit", showChild("pp"));
    piece.then = controllerGoto(500, "zoom1");
    rules.push_back(piece);

    // Each of the twelve places accepts all twelve balls, so ball_hitted counts places and not
    // balls: if ball 7 goes in first, it sets ball_hitted1 and not ball_hitted7.
    std::vector<std::string> balls;
    for (int k = 1; k <= 12; ++k) balls.push_back(numbered("i", k));
    Completion machine{.count = 12,
                       .prefix = "ball_hitted",
                       .flag = "allball_hitted",
                       .delayMs = 300,
                       .action = gotoStop(2),
                       .then = playChild(500, "funnelMc")};
    // The empty child name is a placeholder that sockets() replaces with b1 to b12.
    sockets(rules, dropOn("zoom1", balls, "", "puzMc", 1, "bhit", showChild("")), "ball_hitted", 12,
            "b", machine);
    Completion box{.count = 2,
                   .prefix = "button_hitted",
                   .flag = "allbutton_hitted",
                   .delayMs = 300,
                   .action = playFrom(2)};
    sockets(rules, dropOn("zoom16", {"i13", "i14"}, "", "bmc", 1, "bhit", playSocket()),
            "button_hitted", 2, "b", box);
    Completion panel{.count = 2,
                     .prefix = "redbutton_hitted",
                     .flag = "allredbutton_hitted",
                     .delayMs = 300,
                     .action = gotoStop(2)};
    sockets(rules, dropOn("zoom26", {"i18", "i19"}, "", "rmc", 1, "rhit", showChild("")),
            "redbutton_hitted", 2, "r", panel);
    return rules;
}

// Built during static initialization, so the helpers called here must not rely on globals of other
// source files. An item's number is its index in itemNames, hence the empty entry 0: 13 is a
// Button, 16 the Key, 20 the Color Wheel.
const LevelRules kRules{
    .variants = {.input = Input::Stage,
                 .closeUps = CloseUps::Generic,
                 .scenes = Scenes::Recorded,
                 .restart = Restart::Root2},
    .layout = {.cong = frames::cong, .totalFrames = frames::cong},
    .itemNames = {"",       "Ball",         "Ball", "Ball",   "Ball",   "Ball",   "Ball",
                  "Ball",   "Ball",         "Ball", "Ball",   "Ball",   "Ball",   "Button",
                  "Button", "Puzzle Piece", "Key",  "Button", "Button", "Button", "Color Wheel"},
    .flags = flags(),
    .mainScenes = {{.label = "main1", .frame = frames::main(1)},
                   {.label = "main2", .frame = frames::main(2)},
                   {.label = "main3", .frame = frames::main(3), .record = false}},
    .closeUps = closeUps(),
    .useRules = useRules(),
    .itemArt = art::item,
    .scenes = buildScenes,
};

}  // namespace

// Hands out a reference to the one table, which lives until the program ends; call it only once
// static initialization is done.
const LevelRules& rules() {
    return kRules;
}

}  // namespace wendrel
