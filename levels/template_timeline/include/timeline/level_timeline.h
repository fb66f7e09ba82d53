#pragma once
// LevelTimeline: the outermost clip of a timeline level and its own controller. Its labelled
// frames are the level's screens, its fields the level's state, its operations answer every
// control of the level.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rt/clip.h>
#include <rt/event.h>
#include <rt/ref.h>
#include <rt/scheduler.h>
#include <rt/sound.h>

#include "timeline/board.h"
#include "timeline/level_flags.h"
#include "timeline/role_facts.h"
#include "timeline/rules.h"

namespace timeline {

class LevelTimeline;

// The art of the title, help and end screens, under the template's buttons.
struct ScreenArt {
    Drawing start, help, cong;
};

struct LevelContent {
    std::vector<BoardItemArt> board;
    ScreenArt screens;
    // Places the level's own scenes (art, hotspots, scene clips) under the template's controls.
    std::function<void(LevelTimeline&)> placeScenes;
};

class LevelTimeline : public rt::Clip {
  public:
    LevelTimeline(const LevelRules& rules, const LevelContent& content);
    ~LevelTimeline() override;

    const LevelRules& rules() const { return rules_; }

    // --- placing the level's scenes (called from LevelContent::placeScenes) ---
    // The frame of a label; 0 (and a trace) when the level has no such label.
    int frameFor(std::string_view label) const;
    void placeOn(std::string_view label, std::string name, Factory make, double x = 0,
                 double y = 0);
    void placeOnFrames(int from, int to, std::string name, Factory make, double x = 0,
                       double y = 0);
    void placeArtOn(std::string_view label, rt::Graphics g);
    // A role's clip on frames [from, to], with what its row names for `validate` (see placed.h).
    void placeRole(int from, int to, std::string name, Factory make, rt::Point at, RoleFacts facts);

    // Every child the level and the template placed, with the frames it stands on.
    struct PlacedChild {
        std::string name;
        int from = 0, to = 0;
        bool role = false;  // placed from a role's row: `facts` holds what it names
        RoleFacts facts;
    };
    const std::vector<PlacedChild>& placedChildren() const { return placed_; }
    // The board items' names, in the board's order of art.
    const std::vector<std::string>& boardNames() const { return boardNames_; }
    // The faults `validate` found when the level was built.
    const std::vector<std::string>& faults() const { return faults_; }

    // --- state ---
    LevelFlags& flags() { return flags_; }
    const LevelFlags& flags() const { return flags_; }
    bool flag(std::string_view name) const { return flags_.get(name); }
    void setFlag(std::string_view name, bool value) { flags_.set(name, value); }
    // InnerViewReturn fields by name; an unknown name traces and reads 1.
    int returnFrame(std::string_view field) const;
    void setReturnFrame(std::string_view field, int frame);

    // CloseUpReturn: a hotspot on a page sets zoom_status and bg_frame, elsewhere it clears
    // zoom_status and keeps zoom_frame; down flips zoom_status and always returns to bg_frame.
    bool zoom_status = false;
    int bg_frame = 1;
    int zoom_frame = 1;
    bool pausevar = false;  // set by the pause button; the clock does not read it
    std::vector<rt::Ref<BoardItem>> objarr;
    rt::Ref<BoardItem> objmc;
    int timerCount = 0;
    rt::TimerId timerInt = 0;
    std::string mins, secs;
    bool soundOn = false;
    std::string myMusic;
    std::shared_ptr<rt::SoundChannel> myChannel;
    double myTransform = 1;  // volume last applied to myChannel
    std::string shootingSound;

    InventoryBoard* board() const;
    BoardItem* boardItem(std::string_view name) const;
    // A clip instance on the current frame by name, or null.
    rt::Clip* instance(std::string_view name) const;

    // --- operations (each answers a control, as its click handler) ---
    void fun_play(rt::Event&);
    void fun_help(rt::Event&);
    void back_fun(rt::Event&);
    void btn_click_fun(rt::Event& e);
    void fun_prev(rt::Event&);
    void fun_nex(rt::Event&);
    void fun_down(rt::Event&);
    void fun_ply(rt::Event&);
    // close_fun, close_fun1 ..: the close function of one InnerView.
    void closeView(const InnerView& view);

    // The new-game set-up and Main (board, drop handler, arrows, clock).
    void newGame();
    void Main();
    void fun_drag(rt::Event& e);
    void fun_drop(rt::Event& e);

    void timer_fun();
    void toggleSound(rt::Event&);
    void playSound(rt::Event&);
    void pauseGame(rt::Event&);
    // The MutingPause overlay's resume: the music audible again, btnMute's face unchanged.
    void resumeFromPause();
    void removeAllFun();

    // The clock text of a number of seconds: minutes as many digits as they need, seconds two.
    static std::string clockText(int seconds, std::string* mins = nullptr,
                                 std::string* secs = nullptr);

    // The frame script of each screen kind.
    void onStartScreen();
    void onHelpScreen();
    void onPage(int page);
    void onCloseUp(int number);
    void onInnerView(const InnerView& view);
    void onExitScene();
    void onEndScreen();

  private:
    using Handler = void (LevelTimeline::*)(rt::Event&);
    rt::Listener bind(Handler h);
    void layOutFrames();
    void placeControls(const LevelContent& content);
    void wire(std::string_view instanceName, Handler h, const std::string& name,
              bool handCursor = true);
    void setShown(std::string_view instanceName, bool shown);
    void setupSound();
    void setVolume(double v);
    void endHeldDrag();
    // Item views
    const InnerView* viewAt(int frame) const;
    void switchToView(const InnerView& view, BoardItem& pressed);
    void restoreOnUnwind(const InnerView& view);
    void assemblyClose(const InnerView& view, const AssemblyClose& close);
    // Drop rules
    void runUseRules(BoardItem& item);
    bool itemRuleApplies(const ItemUseRule& rule, BoardItem& item);
    void applyItemRule(const ItemUseRule& rule, BoardItem& item);
    void applyPartRule(const PartUseRule& rule, BoardItem& item);
    void runAction(const Action& action, rt::Clip* target);

    LevelRules rules_;
    LevelFlags flags_;
    std::map<std::string, int, std::less<>> returnFields_;
    int lastGameFrame_ = 0;
    std::vector<PlacedChild> placed_;
    std::vector<std::string> boardNames_;
    std::vector<std::string> faults_;
};

// The controller of any object inside a timeline level: its nearest LevelTimeline ancestor.
LevelTimeline* controllerOf(const rt::DisplayObject* obj);

// Builds a level: its frames and scripts, the level's scenes, then the template's controls.
std::shared_ptr<LevelTimeline> makeLevel(const LevelRules& rules, const LevelContent& content);

}  // namespace timeline
