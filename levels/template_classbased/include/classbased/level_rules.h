#pragma once
// What a class-based level fills into the template: its variants, frames, items, flags,
// close-ups, item views and drop rules, as tables that read like the level's own rows.
#include <optional>
#include <string>
#include <vector>

#include "rt/graphics.h"

namespace classbased {

class GameMc;

// --- variants ---
// Where zoomFun, upFun and upFun1 listen: the stage (every click and release in the
// application) or the controller (only those over it).
enum class Input { Stage, Controller };
// Listed: a fixed list of hotspots with gates and hand cursors. Generic: any name with "zoom".
enum class CloseUps { Listed, Generic };
// Recorded: scene scripts record the label, "labelname" and "saved". Bare: back target only.
enum class Scenes { Recorded, Bare };
// Play again sends the outermost clip to frame 1 (Root1) or frame 2 (Root2).
enum class Restart { Root1, Root2 };

// ConsumeAtStart is a non-empty `consumeAtStart` table; ControllerPickUps are `pickUps` rows
// of the close-ups.
struct Variants {
    Input input = Input::Stage;
    CloseUps closeUps = CloseUps::Listed;
    Scenes scenes = Scenes::Recorded;
    Restart restart = Restart::Root2;
};

// --- close-ups ---
struct Gate {
    enum class Kind { Always, Unset, AnyUnset, Set } kind = Kind::Always;
    std::vector<std::string> flags;
};
inline Gate always() {
    return {};
}
// Opens while the flag is still false.
inline Gate unset(std::string flag) {
    return {Gate::Kind::Unset, {std::move(flag)}};
}
// Opens while one of the two is still false.
inline Gate anyUnset(std::string a, std::string b) {
    return {Gate::Kind::AnyUnset, {std::move(a), std::move(b)}};
}
// Opens only while the flag is true (GenericCloseUps).
inline Gate isSet(std::string flag) {
    return {Gate::Kind::Set, {std::move(flag)}};
}

// A numbered name, as the labels, instances and handlers are: numbered("zoom", 3) is "zoom3".
inline std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// A pick-up `ptN` standing on the controller's own close-up frame (ControllerPickUps).
struct ControllerPickUp {
    std::string instance;  // "pt3"
    int item = 0;
    std::string flag;
    std::string handler;  // "takeFun3"
};

struct CloseUpRow {
    std::string name;  // the hotspot's instance name and the close-up's label
    int frame = 0;
    Gate gate;
    std::string back;  // the label the down arrow returns to; empty: keep the last one
    std::vector<ControllerPickUp> pickUps;
    std::string clueFlag;    // set in Data each time the close-up is shown
    bool storeClue = false;  // ... and written to the store
};

struct MainSceneRow {
    std::string label;
    int frame = 0;
    std::vector<std::string> hotspots;  // hand cursors set while their gate holds (Listed)
    bool record = true;                 // Recorded: the label is recorded
    bool storesSaved = false;           // ... and "saved" is stored, as a close-up's script does
};

// Any other frame with a script or a label: CloseUp-form views, item views, exit scenes.
struct ViewRow {
    std::string label;  // may be empty: the frame's script still runs
    int frame = 0;
    // Recorded: the label and "saved" are recorded, with no back target and no down arrow.
    enum class Script { None, CloseUpForm, Recorded } script = Script::None;
    std::string back;
    std::string clueFlag;    // set in Data on entry
    bool storeClue = false;  // ... and written to the store
};

struct Layout {
    int cong = 0;         // the EndScreen's frame
    int totalFrames = 0;  // at least cong
};

// --- item views and removals ---
struct OpenableItem {
    std::string itemId;
    std::string view;
};

struct ConsumeRule {
    std::vector<std::string> itemIds;  // the examined item (ConsumeOnClose only)
    std::vector<std::string> flags;    // all must be true
    std::vector<int> items;            // leave the bar in this order
};

// --- drop rules ---
// The state the target (or socket) must show: a frame number or a current label.
struct Waits {
    int frame = 0;
    std::string label;
    bool any() const { return frame > 0 || !label.empty(); }
};
inline Waits frame(int n) {
    return {n, {}};
}
inline Waits stage(std::string label) {
    return {0, std::move(label)};
}

struct HitArea {
    enum class Kind { Child, Whole, Socket } kind = Kind::Child;
    std::string child = "f";
};
inline HitArea child(std::string name) {
    return {HitArea::Kind::Child, std::move(name)};
}
inline HitArea whole() {
    return {HitArea::Kind::Whole, {}};
}
inline HitArea socketArea() {
    return {HitArea::Kind::Socket, {}};
}

struct Action {
    enum class Kind {
        PlayFrom,
        GotoStop,
        ShowChild,
        PlaySocket,
        ControllerGoto,
        PlayChild
    } kind = Kind::PlayFrom;
    int frame = 0;
    std::string label;  // frame label, child name or controller label
    double delayMs = 0;
};
inline Action playFrom(int f) {
    return {Action::Kind::PlayFrom, f, {}, 0};
}
inline Action playFrom(std::string label) {
    return {Action::Kind::PlayFrom, 0, std::move(label), 0};
}
inline Action gotoStop(int f) {
    return {Action::Kind::GotoStop, f, {}, 0};
}
inline Action gotoStop(std::string label) {
    return {Action::Kind::GotoStop, 0, std::move(label), 0};
}
inline Action showChild(std::string name) {
    return {Action::Kind::ShowChild, 0, std::move(name), 0};
}
inline Action playSocket() {
    return {Action::Kind::PlaySocket, 2, {}, 0};
}
inline Action controllerGoto(double ms, std::string label) {
    return {Action::Kind::ControllerGoto, 0, std::move(label), ms};
}
// The target's child plays on from where it stands, `ms` later (unless it is gone by then).
inline Action playChild(double ms, std::string child) {
    return {Action::Kind::PlayChild, 0, std::move(child), ms};
}

// A board's completion, tested after each of its parts.
struct Completion {
    int count = 0;
    std::string prefix;  // part flags prefix + 1 .. prefix + count
    std::string flag;    // the board-complete flag
    double delayMs = 300;
    Action action = playFrom(2);
    std::optional<Action> then;  // after `action`, with its own delay
};

struct UseRule {
    std::string label;
    std::vector<std::string> items;  // any of these ItemIds fits
    std::vector<std::string> gate;   // further flags that must be true
    std::string useFlag;             // must be false; the rule sets it
    std::string target;              // instance on the controller's current frame
    std::string socket;              // a named child of the target (boards)
    Waits waitsAt;                   // of the target
    Waits socketWaits;               // of the socket, where the rule asks
    HitArea hitArea;
    bool freesSlot = true;  // no for a MultiUseItem
    Action action;
    std::optional<Action> then;  // after the inventory closed its gap
    std::optional<Completion> completion;
    // Consecutive rows with the same non-empty chain are tried in order; the first that
    // applies ends the chain for that drop.
    std::string chain;
};

// --- art hooks ---
// An item's picture centred on (0, 0), about 60 pixels across.
using ItemArt = void (*)(int item, rt::Graphics& g);
// Places the level's art and clips on the controller's frames (under the template's bar).
using SceneBuilder = void (*)(GameMc& game);

struct LevelRules {
    Variants variants;
    Layout layout;
    std::vector<std::string> itemNames;  // index 0 is "", index N the hover name of item N
    std::vector<std::string> flags;      // every level flag, all false at load
    std::vector<MainSceneRow> mainScenes;
    std::vector<CloseUpRow> closeUps;       // in frame order
    std::vector<std::string> closeUpOrder;  // the click handler's order; empty: row order
    std::vector<ViewRow> views;
    std::vector<OpenableItem> openable;
    std::vector<ConsumeRule> consumeOnClose;
    std::vector<ConsumeRule> consumeAtStart;
    std::vector<UseRule> useRules;
    ItemArt itemArt = nullptr;
    SceneBuilder scenes = nullptr;
};

// Every flag name the tables use that is not declared, one line each ("table: name").
std::vector<std::string> undeclaredFlags(const LevelRules& rules);

}  // namespace classbased
