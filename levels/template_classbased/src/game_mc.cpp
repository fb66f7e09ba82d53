// The controller's frames, its title, help and set-up screens, the end of a game and play again.
#include "classbased/game_mc.h"

#include <cmath>

#include "classbased/controls.h"
#include "classbased/hud.h"
#include "classbased/level_host.h"
#include "classbased/level_root.h"
#include "classbased/pause_overlay.h"
#include "rt/runtime.h"
#include "rt/scrollbar.h"
#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/text_field.h"
#include "rt/trace.h"

namespace classbased {

rt::DisplayObjectPtr makeInventoryPanel(std::shared_ptr<const ItemPictures> pictures);
void drawHudBar(rt::Graphics& g);

// The score is 1000000 divided by the seconds, rounded to the nearest whole number, so a faster
// game scores higher: 600 seconds give 1666.67 and so "1667"; 0 seconds give "1000000".
std::string scoreText(int32_t seconds) {
    // A game that counted no second (it can be played paused throughout) counts as one.
    double s = seconds > 0 ? double(seconds) : 1.0;
    return std::to_string(static_cast<long long>(std::floor(1000000.0 / s + 0.5)));
}

// Minutes are not folded into hours: 3725 seconds give "62:05". Only a single digit is padded, so
// 100 minutes or more simply take three digits.
std::string clockText(int32_t seconds) {
    auto two = [](long long v) {
        std::string s = std::to_string(v);
        return s.size() == 1 ? "0" + s : s;
    };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

// Reads the number out of a name such as "i12", giving 12. 0 means that the name is no slot: too
// short, another first letter, or a character that is not a digit. The bound on n is tested before
// each multiplication, so the result stays at or below 10009 and cannot overflow.
int slotNumber(const std::string& name) {
    if (name.size() < 2 || name[0] != 'i') return 0;
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 1000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

GameMc::GameMc(const LevelRules& rules, std::shared_ptr<Data> data)
    : rt::Clip(std::max(rules.layout.totalFrames, rules.layout.cong)),
      rules_(rules),
      data_(std::move(data)),
      pictures_(std::make_shared<ItemPictures>(rules.itemArt,
                                               static_cast<int>(rules.itemNames.size()) - 1)),
      host_(makeLevelHost(*this)) {
    // Labels and scripts come first, then the level's own scenes, then the template's instances.
    // Both later steps go through place, so placed_ lists them in that order.
    buildFrames();
    if (rules.scenes) rules.scenes(*this);
    placeTemplateInstances();
    addEventListener(rt::ev::added, "boarn", [this](rt::Event& e) {
        // The event may come from a child being added, so the target is compared first; otherwise
        // a child could use up this one-time listener.
        if (e.target != this) return;
        removeEventListener(rt::ev::added, "boarn");
        addEventListener(rt::ev::removed, "died", [this](rt::Event& r) {
            if (r.target == this) removeEventListener(rt::ev::removed, "died");
        });
    });
}

GameMc::~GameMc() = default;

void GameMc::place(Placement p) {
    // The name and frames are copied before p is moved into the base call, which leaves p unusable
    // here.
    placed_.push_back({.name = p.name, .from = p.from, .to = p.to});
    rt::Clip::place(std::move(p));
}

// As the other place, but the record is marked as a role and keeps its facts.
void GameMc::place(Placement p, RoleFacts facts) {
    placed_.push_back(
        {.name = p.name, .from = p.from, .to = p.to, .role = true, .facts = std::move(facts)});
    rt::Clip::place(std::move(p));
}

// The scripts capture rows by reference, so the tables in rules_ must stay in place and unchanged
// in size for as long as this controller lives.
void GameMc::buildFrames() {
    addLabel(1, "start");
    addFrameScript(1, [this] { startScreen(); });
    addLabel(11, "inst");
    addFrameScript(11, [this] { helpScreen(); });
    addLabel(21, "game");
    addFrameScript(21, [this] { setupFrame(); });
    for (const auto& row : rules_.mainScenes) {
        addLabel(row.frame, row.label);
        addFrameScript(row.frame, [this, &row] { mainScene(row); });
    }
    for (const auto& row : rules_.closeUps) {
        addLabel(row.frame, row.name);
        addFrameScript(row.frame, [this, &row] {
            // The scene is set up before its clue flag is raised, so on the first visit it still
            // runs with the flag unset.
            closeUpScene(row);
            if (!row.clueFlag.empty()) setFlag(row.clueFlag, row.storeClue);
        });
    }
    for (const auto& row : rules_.views) {
        // A view may lack a label, and it gets a script just when it has a script kind or a clue
        // flag to set.
        if (!row.label.empty()) addLabel(row.frame, row.label);
        if (row.script != ViewRow::Script::None || !row.clueFlag.empty())
            addFrameScript(row.frame, [this, &row] { viewScene(row); });
    }
    addLabel(rules_.layout.cong, "cong");
    addFrameScript(rules_.layout.cong, [this] { endScreen(); });
}

// The frame ranges split the timeline: 1 to 10 title, 11 to 20 help, 21 to cong - 1 the game, cong
// the end. A name placed here is what getChildByName and child look up later, so renaming an
// instance silently drops its listener or text.
void GameMc::placeTemplateInstances() {
    const int cong = rules_.layout.cong;
    place({.name = "playbtn", .from = 1, .to = 10, .x = 400, .y = 330, .make = [] {
               return rt::make<TextButton>("PLAY");
           }});
    place({.name = "instbtn", .from = 1, .to = 10, .x = 400, .y = 400, .make = [] {
               return rt::make<TextButton>("HELP");
           }});
    place({.name = "backbtn", .from = 11, .to = 20, .x = 400, .y = 405, .make = [] {
               return rt::make<TextButton>("BACK");
           }});

    // The bar, the clock and the switches stand on every frame of a game.
    rt::Graphics bar;
    drawHudBar(bar);
    placeArt(21, cong - 1, bar, "hudBar");
    // The lambda holds its own shared pointer, so the pictures stay alive for the panel without
    // capturing this.
    auto pictures = pictures_;
    place({.name = "mcContent",
           .from = 21,
           .to = cong - 1,
           .x = hud::kPanelX,
           .y = hud::kPanelY,
           .make = [pictures] { return makeInventoryPanel(pictures); }});
    place({.name = "mcScrollbar",
           .from = 21,
           .to = cong - 1,
           .x = hud::kScrollX,
           .y = hud::kScrollY,
           .make = [] { return rt::make<rt::ScrollBar>(hud::kView, hud::kScrollW); }});
    place({.name = "txtObject",
           .from = 21,
           .to = cong - 1,
           .x = hud::kNameX,
           .y = hud::kNameY,
           .make = [] {
               auto t = rt::make<rt::TextField>(hud::kNameW, 28);
               t->setSize(19);
               t->setBold(true);
               t->setColor(0xF2CE72);
               t->setAlign(rt::TextField::Align::Center);
               return t;
           }});
    place({.name = "timeText",
           .from = 21,
           .to = cong - 1,
           .x = hud::kClockX,
           .y = hud::kClockY,
           .make = [] {
               auto t = rt::make<rt::TextField>(120, 28);
               t->setSize(20);
               t->setBold(true);
               t->setColor(0xFFFFFF);
               return t;
           }});
    place({.name = "btnMute",
           .from = 21,
           .to = cong - 1,
           .x = hud::kMuteX + 22,
           .y = hud::kMuteY + 16,
           .make = [] { return rt::make<MuteButton>(); }});
    place({.name = "pausebut",
           .from = 21,
           .to = cong - 1,
           .x = hud::kPauseX + 22,
           .y = hud::kPauseY + 16,
           .make = [] { return rt::make<PauseButton>(); }});

    // The way back out of every close-up and item view.
    for (const auto& row : rules_.closeUps)
        place({.name = "downbtn",
               .from = row.frame,
               .to = row.frame,
               .x = hud::kDownX,
               .y = hud::kDownY,
               .make = [] { return rt::make<ArrowButton>(Dir::Down, 32); }});
    for (const auto& row : rules_.views) {
        // The two tests are independent, so a view can get both buttons, one or none.
        if (row.script == ViewRow::Script::CloseUpForm)
            place({.name = "downbtn",
                   .from = row.frame,
                   .to = row.frame,
                   .x = hud::kDownX,
                   .y = hud::kDownY,
                   .make = [] { return rt::make<ArrowButton>(Dir::Down, 32); }});
        // rfind with position 0 matches at the start only: "iner3" gets the button, "winer3" does
        // not.
        if (row.label.rfind("iner", 0) == 0)
            place({.name = "closeBtn",
                   .from = row.frame,
                   .to = row.frame,
                   .x = hud::kCloseX,
                   .y = hud::kCloseY,
                   .make = [] { return rt::make<CloseButton>(); }});
    }

    place({.name = "pauseMc", .from = 21, .to = cong - 1, .make = [] {
               return rt::make<PauseOverlay>();
           }});

    place({.name = "score", .from = cong, .to = cong, .x = 150, .y = 215, .make = [] {
               auto t = rt::make<rt::TextField>(500, 64);
               t->setSize(46);
               t->setBold(true);
               t->setColor(0xF2CE72);
               t->setAlign(rt::TextField::Align::Center);
               return t;
           }});
    place({.name = "playagnbtn", .from = cong, .to = cong, .x = 400, .y = 380, .make = [] {
               return rt::make<TextButton>("PLAY AGAIN", 240);
           }});
}

// --- screens ---

void GameMc::startScreen() {
    // This waits for the first screen because shared_from_this needs an owning shared pointer,
    // which does not exist yet during construction.
    data_->stageIns = std::static_pointer_cast<GameMc>(shared_from_this());
    Dummy = 1;
    sharedobj = rt::localStore("abcd");
    stop();
    // timerfun writes "saved" with each counted second, so coming to the title screen discards
    // what an earlier game stored.
    if (sharedobj->has("saved")) sharedobj->clear();
    if (auto* b = getChildByName("playbtn"))
        b->addEventListener(rt::ev::click, "playfn", [this](rt::Event&) { playfn(); });
    if (auto* b = getChildByName("instbtn"))
        b->addEventListener(rt::ev::click, "instfn", [this](rt::Event&) { instfn(); });
}

void GameMc::helpScreen() {
    stop();
    if (auto* b = getChildByName("backbtn"))
        b->addEventListener(rt::ev::click, "backfn", [this](rt::Event&) { backfn(); });
}

// Prepares the inventory names, scroll bar and pause state on frame 21, then leaves the rest to
// startgame 5 ms later. The stop keeps the timeline on this frame until then.
void GameMc::setupFrame() {
    stop();
    strInventoryObject = rules_.itemNames;
    nums = 0;
    scrollbarinit();
    pausevar = false;
    posXarray = {0};
    posYarray = {0};
    rt::setTimeout(this, 5, [this] { startgame(); });
}

void GameMc::playfn() {
    // Dummy was set to 1 by startScreen, so that is the language value a game begins with here.
    data_->langvar = Dummy;
    storeSet("langvar", data_->langvar);
    gotoAndStop("game");
}

void GameMc::instfn() {
    gotoAndStop("inst");
}
void GameMc::backfn() {
    gotoAndStop("start");
}

// Starts the game proper once frame 21 stands. The music and effect switches are set before
// createMusic is scheduled, since that call reads bgsoundon when it fires.
void GameMc::startgame() {
    backFrame.clear();
    lastFrame.clear();
    lastobj.clear();
    data_->bgsoundon = true;
    data_->effctsound = true;
    rt::setTimeout(this, 200, [this] { createMusic(); });
    inventaryitemcount = kSlots;
    interaction();
    hideinventary();
    inerwindowfun();
    registerInput();
    // The jump comes last so that the first scene's script finds the clock, the inventory and the
    // input already set up. After a reset, currentlabel is "main1".
    gotoAndStop(data_->currentlabel);
}

// Undoes the hooks of interaction and registerInput and the slots' "downFun" listeners. It must
// run while the game's frames are showing, because slots and buttons are found as children, and
// btnMute and pausebut do not stand on the end frame.
void GameMc::removel() {
    rt::runtime().mixer().stopAll();
    rt::clearInterval(id);
    for (int n = 1; n <= kSlots; ++n)
        if (auto* s = slot(n)) s->removeEventListener(rt::ev::mouseDown, "downFun");
    if (auto* b = getChildByName("btnMute")) b->removeEventListener(rt::ev::click, "soundActions");
    if (auto* b = getChildByName("pausebut"))
        b->removeEventListener(rt::ev::mouseDown, "pauseGame");
    unregisterInput();
}

void GameMc::endLevel() {
    auto keep = shared_from_this();  // the EndScreen may replace what holds this controller
    // removel clears the interval before the store is emptied; a later tick would write "saved"
    // and timeCount back into it. The jump to "cong" then runs endScreen.
    removel();
    storeClear();
    gotoAndStop("cong");
}

void GameMc::endScreen() {
    stop();
    // The score has to be read before resets puts timeCount back to 0; in the other order each
    // game would score 1000000.
    if (auto* t = child<rt::TextField>("score")) t->setText(scoreText(data_->timeCount));
    rt::runtime().mixer().stopAll();
    data_->resets();
    storeClear();
    if (auto* b = getChildByName("playagnbtn"))
        b->addEventListener(rt::ev::click, "playagnfn", [this](rt::Event&) { playagnfn(); });
}

void GameMc::playagnfn() {
    auto keep = shared_from_this();  // the root's restart replaces this controller
    data_->resets();
    storeClear();
    // Without a level root there is no restart, and just the reset of data and store takes effect.
    if (auto* root = levelRootOf(*this)) root->gotoAndStop(root->restartFrame());
}

// --- store ---

void GameMc::storeSet(const std::string& key, rt::StoreValue value) {
    // sharedobj is opened by startScreen; writes before that are dropped.
    if (sharedobj) sharedobj->set(key, std::move(value));
}

void GameMc::storeClear() {
    if (sharedobj) sharedobj->clear();
}

// Raises a flag and never lowers it. With stored false the flag lives in Data alone and is absent
// from the store.
void GameMc::setFlag(const std::string& name, bool stored) {
    data_->setFlag(name, true);
    if (stored) storeSet(name, true);
}

// --- input registration of the variants ---

void GameMc::registerInput() {
    auto click = [this](rt::Event& e) { zoomFun(e); };
    if (rules_.variants.input == Input::Stage) {
        if (rt::Stage* s = stage()) {
            // The stage can outlast this controller, so a "zoomFun" left on it is taken off first;
            // two of them would handle one click twice.
            s->removeStageListener(rt::ev::click, "zoomFun");
            s->addStageListener(rt::ev::click, "zoomFun", this, click);
        }
    } else {
        addEventListener(rt::ev::click, "zoomFun", click);
    }
}

// Must test the same variant as registerInput, or the listener would be sought on the wrong object
// and stay. It also takes off the two mouse-release listeners, which registerInput does not add.
void GameMc::unregisterInput() {
    if (rules_.variants.input == Input::Stage) {
        if (rt::Stage* s = stage()) {
            s->removeStageListener(rt::ev::mouseLeave, "upFun1");
            s->removeStageListener(rt::ev::mouseUp, "upFun");
            s->removeStageListener(rt::ev::click, "zoomFun");
        }
    } else {
        removeEventListener(rt::ev::mouseLeave, "upFun1");
        removeEventListener(rt::ev::mouseUp, "upFun");
        removeEventListener(rt::ev::click, "zoomFun");
    }
}

}  // namespace classbased
