#include "clips.h"

#include "art.h"

namespace vostrane::clips {

using namespace timeline;

namespace {

Animation safeArt(int finalFrame, uint32_t color, std::string plate) {
    return [=](rt::Graphics& g, int f) { art::lockSafe(g, f, finalFrame, color, plate); };
}

Reward reward(std::string item, Drawing draw, double x, double y, double scale,
              std::vector<std::string> consumes = {}) {
    std::string handler = item + "_fun";
    return {.item = std::move(item),
            .x = x,
            .y = y,
            .scale = scale,
            .draw = std::move(draw),
            .consumes = std::move(consumes),
            .handler = std::move(handler)};
}

WheelLockRow lock(std::string name, std::string gate, std::vector<int> answer, std::string solved,
                  int finalFrame, Reward prize, uint32_t color, std::string plate) {
    return {.name = std::move(name),
            .gates = {std::move(gate)},
            .answer = std::move(answer),
            .solved = {std::move(solved)},
            .finalFrame = finalFrame,
            .reward = std::move(prize),
            .faces = digitFaces(),
            .color = color,
            .wheelX = -100,
            .wheelY = -40,
            .wheelW = 44,
            .wheelH = 84,
            .wheelGap = 8,
            .draw = safeArt(finalFrame, color, std::move(plate))};
}

const std::vector<LockRow> kLocks{
    {"z2", lock("scissorlock", "clue1_seen", {1, 2, 3, 4}, "clue1_apply", 12,
                reward("scissor", art::scissor, 0, 10, 1.8), art::kScissorLock, "red safe")},
    {"z5",
     lock("magnetlock", "clue3_seen", {1, 2, 3, 4}, "clue3_apply", 12,
          reward("magnet", art::magnet, 0, 10, 1.8, {"book"}), art::kMagnetLock, "blue safe")},
    {"z13",
     lock("baitlock", "clue8_seen", {5, 8, 7, 3}, "clue8_apply", 17,
          reward("bait", art::fishBait, 0, 10, 1.8, {"paper"}), art::kBaitLock, "orange safe")},
    {"z9", lock("bladelock", "clue6_seen", {2, 4, 3, 4}, "clue6_apply", 14,
                reward("blade", art::blade, 0, 10, 1.8), art::kBladeLock, "purple safe")},
    {"z11", lock("keylock", "clue7_seen", {8, 5, 9, 3}, "clue7_apply", 14,
                 reward("key", art::key, 0, 10, 1.8), art::kKeyLock, "green safe")},
};

const std::vector<TargetRow> kTargets{
    {"z3",
     {.name = "leaf",
      .doneFlag = "scissor_hitted",
      .finalFrame = 36,
      .reward = reward("wood", art::wood, 0, 40, 1.8),
      .draw = art::leaf}},
    {"z10",
     {.name = "bush",
      .doneFlag = "blade_hitted",
      .finalFrame = 19,
      .setsAtEnd = {"clue7_seen"},
      .draw = art::bush}},
    {"z12",
     {.name = "box7",
      .doneFlag = "key_hitted",
      .finalFrame = 33,
      .reward = reward("paper", art::paper, 0, -10, 1.8),
      .draw = art::box7}},
    {"z14",
     {.name = "pond",
      .doneFlag = "bait2_hitted",
      .finalFrame = 131,
      .reward = reward("key1", art::key1, 60, -40, 1.8),
      .draw = art::pond}},
    {"z19",
     {.name = "bait",
      .doneFlag = "magnet_hitted",
      .finalFrame = 2,
      .reward =
          [] {
              Reward r = reward("bait1", art::bait, 150, 20, 2);
              r.alsoSets = {"bait1_hitted"};
              return r;
          }(),
      .draw = art::fishBaitView}},
};

const std::vector<OpenerRow> kOpeners{
    {"z17",
     {.name = "book",
      .openFlag = "book_open",
      .finalFrame = 14,
      .setsAtEnd = {"clue3_seen"},
      .handler = "fun_book",
      .draw = art::bookOpening}},
    {"z18",
     {.name = "paper",
      .openFlag = "paper_open",
      .finalFrame = 27,
      .setsAtEnd = {"clue8_seen"},
      .handler = "fun_paper",
      .draw = art::paperOpening}},
};

const OrderedButtonPanelRow kPanel{
    .name = "panel",
    .gate = "clue2_seen",
    .buttons = 5,
    .solved = "clue2_apply",
    .finalFrame = 14,
    .reward = reward("book", art::book, 0, 10, 1.8, {"wood"}),
    // c1 .. c5 stand out of their order: the wood piece tells it.
    .places = {{-60, -20}, {100, -20}, {-140, -20}, {180, -20}, {20, -20}},
    .button = art::panelButton,
    .draw = [](rt::Graphics& g, int f) { art::buttonPanel(g, f, 14); },
};

const TypedAnswerLockRow kPasswordLock{
    .name = "passlock",
    .answer = kPassword,
    .gates = {"clue4_seen", "clue5_seen"},
    .solved = "pass_entered",
    .reveals = "clue6_seen",
    .finalFrame = 12,
    .failure = "Enter Correct Password",
    .field = {-60, -70, 120, 52},
    .maxChars = 2,
    .allowed = "0-9",
    .ok = {-45, 0, 90, 44},
    .result = {-140, 56, 280, 30},
    .draw = [](rt::Graphics& g, int f) { art::passwordLock(g, f, 12); },
};

const EndingClipRow kEscape{
    .name = "escape", .lastFrame = 100, .waits = false, .draw = art::escape};

}  // namespace

const std::vector<LockRow>& locks() {
    return kLocks;
}
const std::vector<TargetRow>& useTargets() {
    return kTargets;
}
const std::vector<OpenerRow>& openers() {
    return kOpeners;
}
const OrderedButtonPanelRow& panel() {
    return kPanel;
}
const TypedAnswerLockRow& passwordLock() {
    return kPasswordLock;
}
const EndingClipRow& escape() {
    return kEscape;
}

}  // namespace vostrane::clips
