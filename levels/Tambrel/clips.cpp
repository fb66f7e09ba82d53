#include "clips.h"

#include <artkit/palette.h>

#include "art.h"

namespace tambrel::clips {

using namespace timeline;
namespace pal = artkit::palette;

namespace {

Reward reward(std::string item, std::string handler, double x = 0, double y = 0,
              std::vector<std::string> consumes = {}) {
    Drawing draw = art::offered(item);
    return {.item = std::move(item),
            .x = x,
            .y = y,
            .scale = 1.6,
            .draw = std::move(draw),
            .consumes = std::move(consumes),
            .handler = std::move(handler)};
}

ClickOpenerRow opener(std::string name, int finalFrame, Reward r) {
    return {.name = name,
            .openFlag = name + "_open",
            .finalFrame = finalFrame,
            .reward = std::move(r),
            .handler = name + "_fun",
            .draw = art::opener(name, finalFrame)};
}

const std::vector<InScene<ClickOpenerRow>> kOpeners{
    {"z1", opener("box", 9, reward("teddy", "fun_teddy", 0, -30))},
    {"z7", opener("book", 15, reward("h1", "fun_h1", 0, -10))},
    {"z9", opener("ball", 15, reward("h3", "fun_h3", 0, -10))},
    {"z12", opener("door", 15, reward("r3", "fun_r3", 0, 20))},
    {"z19",
     [] {
         ClickOpenerRow row = opener("gift", 22, reward("copter", "fun_copter", 0, -20));
         row.reward.alsoSets = {"copter_hitted"};
         return row;
     }()},
};

WheelLockRow lock(std::string name, std::string plate, std::vector<std::string> gates,
                  std::vector<int> answer, std::string solved, int finalFrame, Reward r,
                  uint32_t color) {
    const double w = 44, gap = 8;
    const double total = double(answer.size()) * (w + gap) - gap;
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
            .wheelW = w,
            .wheelH = 84,
            .wheelGap = gap,
            .draw = art::lockCase(plate, finalFrame, color)};
}

const std::vector<InScene<WheelLockRow>> kLocks{
    {"z2", lock("strapslock", "trunk", {"clue1_seen"}, {2, 3}, "clue1_apply", 13,
                reward("straps", "straps_fun", 0, 0, {"teddy"}), pal::teal)},
    {"z3", lock("driverlock", "tool chest", {"clue2_seen"}, {1, 2, 4, 3}, "clue2_apply", 10,
                reward("driver", "driver_fun", 0, 0, {"straps"}), pal::red)},
    {"z6", lock("piecelock", "puzzle safe", {"clue3_seen"}, {5, 6, 3, 4}, "clue3_apply", 10,
                reward("p2", "p2_fun"), pal::leafDark)},
    {"z15", lock("giftlock", "gift safe", {"cluep1_apply", "cluep2_apply", "cluep3_apply"},
                 {5, 3, 2}, "clues_connect", 13,
                 reward("gift", "gift_fun", 0, 0, {"p1", "p2", "p3"}), pal::woodDark)},
};

const std::vector<InScene<UseTargetRow>> kUseTargets{
    {"z4",
     {.name = "cage",
      .doneFlag = "driver_hitted",
      .finalFrame = 39,
      .reward = reward("p1", "p1_fun", 0, 40),
      .draw = art::cage(39)}},
    {"z14",
     {.name = "boar",
      .doneFlag = "coin_hitted",
      .finalFrame = 58,
      .reward = reward("p3", "p3_fun", 0, 60),
      .draw = art::piggy(58)}},
};

AssemblyBoardRow board(std::string name, std::string title, std::string letter, int finalFrame,
                       Reward r) {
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
            .draw = art::partBoard(title, letter, finalFrame)};
}

const std::vector<InScene<AssemblyBoardRow>> kBoards{
    {"z10", board("heli", "helicopter kit", "h", 15, reward("r1", "r1_fun", 0, 120))},
    {"z13", board("liver", "lever machine", "r", 20, reward("coin", "coin_fun", 0, 120))},
};

const std::vector<InScene<PickUpRow>> kPickUps{
    {"z8", {.name = "h2", .draw = art::offered("h2"), .handler = "fun_h2"}},
    {"z11", {.name = "r2", .draw = art::offered("r2"), .handler = "fun_r2"}},
};

ClueCardRow makeInbo() {
    ClueCardRow row{.name = "inbo", .letter = "p", .cluePrefix = "cluep", .cardFrames = 10};
    const char* digits[] = {"5", "3", "2"};
    for (int k = 1; k <= 3; ++k) {
        std::string part = "p" + std::to_string(k);
        row.parts.push_back({part, -130.0 + 130.0 * (k - 1), 0, 1, {}});
        row.cards.push_back(art::clueCard(k, digits[k - 1], row.cardFrames));
    }
    row.draw = art::clueBoard();
    return row;
}

const ClueCardRow kInbo = makeInbo();

const EndingClipRow kCopter1{
    .name = "copter1", .lastFrame = 184, .shownFlag = "copter1_hitted", .draw = art::landing(184)};

}  // namespace

const std::vector<InScene<ClickOpenerRow>>& openers() {
    return kOpeners;
}
const std::vector<InScene<WheelLockRow>>& locks() {
    return kLocks;
}
const std::vector<InScene<UseTargetRow>>& useTargets() {
    return kUseTargets;
}
const std::vector<InScene<AssemblyBoardRow>>& boards() {
    return kBoards;
}
const std::vector<InScene<PickUpRow>>& pickUps() {
    return kPickUps;
}
const ClueCardRow& inbo() {
    return kInbo;
}
const EndingClipRow& copter1() {
    return kCopter1;
}

}  // namespace tambrel::clips
