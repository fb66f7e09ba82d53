// Screens, the walk between pages, close-ups and item views, and the level's fields.
#include "timeline/level_timeline.h"

#include <rt/runtime.h>
#include <rt/synth.h>
#include <rt/trace.h>

#include "timeline/validate.h"

namespace timeline {

namespace {
// The page number of "pageN", or 0.
int pageNumber(const std::string& label, int pages) {
    // rfind from position 0 tests for the prefix only. With 6 pages "page3" gives 3, while "page",
    // "page3a" and "page7" all give 0.
    if (label.rfind("page", 0) != 0 || label.size() <= 4) return 0;
    int n = 0;
    for (size_t i = 4; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        n = n * 10 + (label[i] - '0');
        // Leaves early so that a long run of digits cannot overflow n.
        if (n > 1000) return 0;
    }
    return n >= 1 && n <= pages ? n : 0;
}

// The number after "z", or 0.
int viewNumber(const std::string& label) {
    // "z12" gives 12. "z0" gives 0 like a label with no number, so callers cannot tell the two
    // apart.
    if (label.size() < 2 || label[0] != 'z') return 0;
    int n = 0;
    for (size_t i = 1; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        n = n * 10 + (label[i] - '0');
        if (n > 1000) return 0;
    }
    return n;
}
}  // namespace

// Swaps the item's first character for the letter: letter "p" and item "a3" give "p3_hitted". With
// an empty letter the whole item name is kept, giving "a3_hitted".
std::string partFlag(const std::string& letter, const std::string& item) {
    if (letter.empty()) return item + "_hitted";  // parts whose names share no letter
    return letter + (item.empty() ? std::string() : item.substr(1)) + "_hitted";
}

// The walk starts at obj itself, so a level passed in is its own controller; otherwise the nearest
// one above wins. Null means that obj stands in no level.
LevelTimeline* controllerOf(const rt::DisplayObject* obj) {
    for (auto* p = obj; p; p = p->parent())
        if (auto* lt = dynamic_cast<const LevelTimeline*>(p)) return const_cast<LevelTimeline*>(lt);
    return nullptr;
}

std::shared_ptr<LevelTimeline> makeLevel(const LevelRules& rules, const LevelContent& content) {
    return rt::make<LevelTimeline>(rules, content);
}

// The order matters: frames and labels must exist before art, scenes and controls are placed by
// label, and validate comes last so that it sees everything placed. Faults are traced and kept in
// faults_, but they do not stop the construction.
LevelTimeline::LevelTimeline(const LevelRules& rules, const LevelContent& content)
    : rules_(rules), flags_(rules.flags) {
    for (const auto& f : generatedFlags(rules_)) flags_.declare(f);
    // Frame 1 is the value of a return field until a view is opened; newGame sets the fields back
    // to it.
    for (const auto& f : rules_.returnFields) returnFields_[f] = 1;
    // The level's library sounds: the music loop soundBg and the click ShootingSound.
    if (rt::hasRuntime()) rt::synth::registerLibrary(rt::runtime().mixer());
    layOutFrames();
    for (const auto& item : content.board) boardNames_.push_back(item.name);
    auto screen = [this](const char* label, const Drawing& draw) {
        if (!draw) return;
        rt::Graphics g;
        draw(g);
        placeArtOn(label, std::move(g));
    };
    screen("start", content.screens.start);
    screen("help", content.screens.help);
    screen("cong", content.screens.cong);
    if (content.placeScenes) content.placeScenes(*this);
    placeControls(content);
    faults_ = validate(*this);
    for (const auto& f : faults_) rt::trace(f);
}

LevelTimeline::~LevelTimeline() = default;

// Gives each screen, page, close-up and item view its frame and label, then finds the end of play,
// then attaches the frame scripts. The scripts for item views need the labels, as their frames are
// found through frameOf.
void LevelTimeline::layOutFrames() {
    const Layout& l = rules_.layout;
    setTotalFrames(l.congFrame);
    addLabel(kStartFrame, "start");
    addLabel(kHelpFrame, "help");
    addLabel(kMainFrame, "main");
    for (int p = 1; p <= l.pages; ++p)
        addLabel(kFirstPageFrame + p - 1, "page" + std::to_string(p));
    // A frame of 0 means that the level has no exit scene.
    if (l.exitScene.frame) addLabel(l.exitScene.frame, l.exitScene.label);
    for (int z = 1; z <= l.closeUps; ++z) addLabel(l.closeUpFrame + z - 1, "z" + std::to_string(z));
    for (const auto& v : rules_.innerViews) {
        // Item views are numbered on from the close-ups. With 5 close-ups and innerViewFrame 20,
        // "z6" lands on 20 + 6 - 5 - 1 = 20 and "z7" on 21. A label without a number counts as 0
        // and is therefore turned away here too.
        int n = viewNumber(v.label);
        if (n <= l.closeUps) {
            rt::trace("LevelTimeline: item view label " + v.label + " is not after the close-ups");
            continue;
        }
        addLabel(l.innerViewFrame + n - l.closeUps - 1, v.label);
    }
    addLabel(l.congFrame, "cong");

    // Takes the highest frame of all the blocks, since the layout sets where each block starts and
    // the last one listed need not be the furthest. The "cong" frame is left out, so the game
    // controls do not cover it.
    lastGameFrame_ = kFirstPageFrame + l.pages - 1;
    lastGameFrame_ = std::max(lastGameFrame_, l.exitScene.frame);
    if (l.closeUps) lastGameFrame_ = std::max(lastGameFrame_, l.closeUpFrame + l.closeUps - 1);
    for (const auto& v : rules_.innerViews)
        lastGameFrame_ = std::max(lastGameFrame_, frameOf(v.label));

    addFrameScript(kStartFrame, [this] { onStartScreen(); });
    addFrameScript(kHelpFrame, [this] { onHelpScreen(); });
    // "main" is a passing frame: newGame sets up the state there and goes straight on to "page1".
    addFrameScript(kMainFrame, [this] { newGame(); });
    for (int p = 1; p <= l.pages; ++p)
        addFrameScript(kFirstPageFrame + p - 1, [this, p] { onPage(p); });
    if (l.exitScene.frame) addFrameScript(l.exitScene.frame, [this] { onExitScene(); });
    for (int z = 1; z <= l.closeUps; ++z)
        addFrameScript(l.closeUpFrame + z - 1, [this, z] { onCloseUp(z); });
    for (size_t i = 0; i < rules_.innerViews.size(); ++i) {
        int f = frameOf(rules_.innerViews[i].label);
        // Captures the index and reads the view from rules_ whenever the frame runs.
        if (f) addFrameScript(f, [this, i] { onInnerView(rules_.innerViews[i]); });
    }
    addFrameScript(l.congFrame, [this] { onEndScreen(); });
}

// --- placing the level's scenes ---

int LevelTimeline::frameFor(std::string_view label) const {
    int f = frameOf(label);
    if (!f) rt::trace("LevelTimeline: no frame labelled " + std::string(label));
    return f;
}

void LevelTimeline::placeOn(std::string_view label, std::string name, Factory make, double x,
                            double y) {
    // For an unknown label frameFor traces the name and returns 0, and nothing is placed.
    int f = frameFor(label);
    if (f) placeOnFrames(f, f, std::move(name), std::move(make), x, y);
}

void LevelTimeline::placeOnFrames(int from, int to, std::string name, Factory make, double x,
                                  double y) {
    // Copies the name, so it has to come before the name is moved into place below.
    placed_.push_back({.name = name, .from = from, .to = to});
    place(
        {.name = std::move(name), .from = from, .to = to, .x = x, .y = y, .make = std::move(make)});
}

void LevelTimeline::placeRole(int from, int to, std::string name, Factory make, rt::Point at,
                              RoleFacts facts) {
    // The template declares the flags it glues from the row's names.
    for (const auto& f : facts.generated) flags_.declare(f);
    placeOnFrames(from, to, name, std::move(make), at.x, at.y);
    // Relies on placeOnFrames having just appended the entry for this role; nothing may be added
    // to placed_ in between.
    placed_.back().role = true;
    placed_.back().facts = std::move(facts);
}

void LevelTimeline::placeArtOn(std::string_view label, rt::Graphics g) {
    int f = frameFor(label);
    if (f) placeArt(f, f, std::move(g));
}

// --- state ---

int LevelTimeline::returnFrame(std::string_view field) const {
    auto it = returnFields_.find(field);
    if (it == returnFields_.end()) {
        rt::trace("LevelTimeline: unknown return field \"" + std::string(field) + "\"");
        // The same value a known field has before its first use, so callers still get a frame
        // number.
        return 1;
    }
    return it->second;
}

void LevelTimeline::setReturnFrame(std::string_view field, int frame) {
    auto it = returnFields_.find(field);
    if (it == returnFields_.end()) {
        rt::trace("LevelTimeline: unknown return field \"" + std::string(field) + "\"");
        return;
    }
    it->second = frame;
}

InventoryBoard* LevelTimeline::board() const {
    return child<InventoryBoard>("board");
}

// Null if there is no board at present or if it has no item of that name, so callers must test the
// result.
BoardItem* LevelTimeline::boardItem(std::string_view name) const {
    auto* b = board();
    return b ? b->item(name) : nullptr;
}

rt::Clip* LevelTimeline::instance(std::string_view name) const {
    return child<rt::Clip>(name);
}

// Wraps a member function as a listener that holds the level weakly: the listener does not keep
// the level alive, and an event that comes after its end is dropped. Call it only once a
// shared_ptr owns the level, which rules out the constructor; until then weak_from_this is empty
// and the handler would never run.
rt::Listener LevelTimeline::bind(Handler h) {
    std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
    return [self, h](rt::Event& e) {
        auto locked = self.lock();
        if (!locked) return;
        (static_cast<LevelTimeline*>(locked.get())->*h)(e);
    };
}

// The control must stand on the current frame when this runs; otherwise the name is traced and no
// listener is attached.
void LevelTimeline::wire(std::string_view instanceName, Handler h, const std::string& name,
                         bool handCursor) {
    auto* obj = dynamic_cast<rt::InteractiveObject*>(getChildByName(instanceName));
    if (!obj) {
        rt::trace("LevelTimeline: no control " + std::string(instanceName) + " on " +
                  currentLabel());
        return;
    }
    if (handCursor) obj->setHandCursor(true);
    obj->addEventListener(rt::ev::click, name, bind(h));
}

void LevelTimeline::setShown(std::string_view instanceName, bool shown) {
    if (auto* obj = getChildByName(instanceName)) obj->setVisible(shown);
}

// --- screens ---

void LevelTimeline::onStartScreen() {
    stop();
    wire("play_btn", &LevelTimeline::fun_play, "fun_play");
    wire("help_btn", &LevelTimeline::fun_help, "fun_help");
}

void LevelTimeline::onHelpScreen() {
    stop();
    wire("back_btn", &LevelTimeline::back_fun, "back_fun");
}

// Sets all three controls on each visit because close-ups and views leave them in another state.
// Page 1 hides "prev" and the last page hides "nex", so a level with one page shows neither.
void LevelTimeline::onPage(int page) {
    setShown("prev", page != 1);
    setShown("nex", page != rules_.layout.pages);
    setShown("down", false);
}

void LevelTimeline::onCloseUp(int number) {
    setShown("prev", false);
    setShown("nex", false);
    setShown("down", true);
    std::string label = "z" + std::to_string(number);
    // Looking at a close-up can count as finding a clue. The loop does not stop at the first
    // match, so several clues may share one label.
    for (const auto& c : rules_.frameClues)
        if (c.label == label) setFlag(c.flag, true);
}

void LevelTimeline::onInnerView(const InnerView& view) {
    stop();
    setShown("prev", false);
    setShown("nex", false);
    setShown("down", false);
    auto* button = dynamic_cast<rt::InteractiveObject*>(getChildByName(view.closeButton));
    if (button) {
        button->setHandCursor(true);
        std::weak_ptr<rt::EventDispatcher> self = weak_from_this();
        // Points at an element of rules_.innerViews, so that list must not be resized or replaced
        // while the listener exists.
        const InnerView* v = &view;
        button->addEventListener(rt::ev::click, view.closeFun, [self, v](rt::Event&) {
            if (auto locked = self.lock()) static_cast<LevelTimeline*>(locked.get())->closeView(*v);
        });
    } else {
        rt::trace("LevelTimeline: no close button " + view.closeButton + " on " + view.label);
    }
    for (const auto& c : rules_.frameClues)
        if (c.label == view.label) setFlag(c.flag, true);
}

void LevelTimeline::onExitScene() {
    setShown("prev", false);
    setShown("nex", false);
    setShown("down", false);
}

void LevelTimeline::onEndScreen() {
    stop();
    wire("playagnbtn", &LevelTimeline::fun_ply, "fun_ply");
}

// --- navigation ---

void LevelTimeline::fun_play(rt::Event&) {
    gotoAndStop("main");
}
void LevelTimeline::fun_help(rt::Event&) {
    gotoAndStop("help");
}
void LevelTimeline::back_fun(rt::Event&) {
    gotoAndStop("start");
}
void LevelTimeline::fun_ply(rt::Event&) {
    gotoAndStop("start");
}

// Opens the close-up with the hot spot's number: "btn12" leads to "z12". Only a click on a page
// updates bg_frame; from other frames zoom_frame is set instead. After page2, z1 and z4, fun_down
// therefore goes straight back to page2, not to z1.
void LevelTimeline::btn_click_fun(rt::Event& e) {
    auto* hotspot = dynamic_cast<rt::DisplayObject*>(e.currentTarget);
    // A name of three characters or fewer leaves no number after the prefix.
    if (!hotspot || hotspot->name().size() <= 3) return;
    std::string n = hotspot->name().substr(3);
    // The way down from a close-up leads back to the page it was opened from.
    if (pageNumber(currentLabel(), rules_.layout.pages)) {
        zoom_status = true;
        bg_frame = currentFrame();
    } else {
        zoom_status = false;
        zoom_frame = currentFrame();
    }
    gotoAndStop("z" + n);
}

void LevelTimeline::fun_down(rt::Event&) {
    zoom_status = !zoom_status;
    gotoAndStop(bg_frame);
}

void LevelTimeline::fun_nex(rt::Event&) {
    // On a frame that is not a page p is 0, and the click does nothing.
    int p = pageNumber(currentLabel(), rules_.layout.pages);
    if (p && p < rules_.layout.pages) gotoAndStop("page" + std::to_string(p + 1));
}

void LevelTimeline::fun_prev(rt::Event&) {
    int p = pageNumber(currentLabel(), rules_.layout.pages);
    // The test p > 1 rules out both page 1 and the 0 of a frame that is not a page.
    if (p > 1) gotoAndStop("page" + std::to_string(p - 1));
}

}  // namespace timeline
