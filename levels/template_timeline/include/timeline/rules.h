#pragma once
// What a timeline level fills into the template: its variants, frame layout, flags, board order,
// item views and drop rules, written as tables that read like the level's own rows.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace timeline {

enum class SoundVariant { MutingPause, PlainPause };
enum class BoardVariant { Inventory, Hover, HoverNoHand };

struct Variants {
    SoundVariant sound = SoundVariant::MutingPause;
    BoardVariant board = BoardVariant::Inventory;
    // Hover handlers named after their item (`b1_over`, `b1_out`) rather than numbered.
    bool hoverNamedByItem = false;
};

struct ExitScene {
    std::string label;
    int frame = 0;
};

// Frames 1 "start", 9 "help" and 16 "main" are the same in every level; pages follow from 17.
struct Layout {
    int pages = 1;           // "page1" .. "pageN", one frame each from 17
    ExitScene exitScene;     // entered only by a drop rule; frame 0: none
    int closeUps = 0;        // "z1" .. "zN", one frame each
    int closeUpFrame = 0;    // frame of "z1"
    int innerViewFrame = 0;  // frame of the first InnerView label, "z(N+1)"
    int congFrame = 0;       // the EndScreen, and the last frame
};

inline constexpr int kStartFrame = 1;
inline constexpr int kHelpFrame = 9;
inline constexpr int kMainFrame = 16;
inline constexpr int kFirstPageFrame = 17;

// --- item views and their close functions ---
struct PlainClose {};
// The view's content-taken flag keeps the examined item off the board once set.
struct ConsumeOnClose {
    std::string contentTaken;
};
// The view holds an AssemblyBoard; its parts' flags are letter + number + "_hitted".
struct AssemblyClose {
    std::string letter = "p";
    std::string lock;    // close lock close_ban<N>; empty: the view has none
    std::string result;  // the result's taken flag; empty: the way back is shown on every close
};
using CloseKind = std::variant<PlainClose, ConsumeOnClose, AssemblyClose>;

// One InnerView, in the order its switch is tested. An AssemblyClose makes it an AssemblyView
// switched by its parts; otherwise it is an ExamineView of its one item.
struct InnerView {
    std::string label;
    std::vector<std::string> items;
    std::string returnField;
    std::string closeButton;
    std::string closeFun;
    CloseKind close;
};

// An InnerView whose close button and function carry the same suffix: `close_btn<suffix>`,
// `close_fun<suffix>` (the first view's suffix is empty).
inline InnerView itemView(std::string label, std::vector<std::string> items,
                          std::string returnField, const std::string& suffix,
                          CloseKind close = PlainClose{}) {
    return {.label = std::move(label),
            .items = std::move(items),
            .returnField = std::move(returnField),
            .closeButton = "close_btn" + suffix,
            .closeFun = "close_fun" + suffix,
            .close = std::move(close)};
}

// A CloseUp or InnerView frame that shows a clue.
struct FrameClue {
    std::string label;
    std::string flag;
};

// --- drop rules ---
struct PlayFrom {
    int frame = 2;
};
struct StopAt {
    int frame = 2;
};
// The target plays on from where it waits; its frame script does not run again.
struct PlayOn {};
// The level goes to a label; `start` names a clip there that is then started from frame 1.
struct GoToLabel {
    std::string label;
    std::string start;
};
// A hidden target is shown and played from frame 2, with level instances hidden or made plain.
struct ShowAndPlay {
    std::vector<std::string> hide;
    std::vector<std::string> noHand;
    std::string clip;  // the clip shown and played when it is not the target dropped on
};
struct SetFlag {
    std::string flag;
};
// A named child of the target plays from a frame; the target itself stays where it waits.
struct PlayChild {
    std::string child;
    int frame = 2;
};
using Action = std::variant<PlayFrom, StopAt, PlayOn, GoToLabel, ShowAndPlay, SetFlag, PlayChild>;

inline constexpr std::nullopt_t anyFrame = std::nullopt;

struct ItemUseRule {
    std::string label;
    std::vector<std::string> items;
    std::string target;
    std::optional<int> atFrame = 1;  // anyFrame: no frame test
    std::vector<std::string> gates;
    std::vector<std::string> sets;
    Action action = PlayFrom{};
};

// Only the first rule that applies takes effect.
struct FirstMatch {
    std::vector<ItemUseRule> rules;
};

// A part released over its AssemblyBoard: its flag, the board's child shown, and when every
// part is placed the close lock and the board's advance.
struct PartUseRule {
    std::string label;
    std::string board;
    std::string letter = "p";
    std::vector<std::string> parts;
    int atFrame = 1;
    std::string closeLock;
    Action complete = StopAt{2};
};

// Runs on every drop in its label once its flags are all true.
struct CompletionCheck {
    std::string label;
    std::vector<std::string> flags;
    std::string target;  // empty for a GoToLabel
    Action action;
};

using UseRule = std::variant<ItemUseRule, FirstMatch, PartUseRule, CompletionCheck>;

// HoverBoard: the name shown in `disptxt` while the pointer is over a board item.
struct HoverName {
    std::string item;
    std::string display;
};

struct LevelRules {
    Variants variants;
    Layout layout;
    std::vector<std::string> flags;         // every LevelFlag, false after every set-up
    std::vector<std::string> returnFields;  // InnerViewReturn fields, 1 after every set-up
    std::vector<std::string> objarr;        // the board's items in the level's order
    std::vector<InnerView> innerViews;
    std::vector<FrameClue> frameClues;
    std::vector<UseRule> useRules;
    std::vector<HoverName> hoverNames;
};

// The flag of a placed part: letter + the item's name without its first character + "_hitted";
// with no letter, the item's whole name + "_hitted".
std::string partFlag(const std::string& letter, const std::string& item);

}  // namespace timeline
