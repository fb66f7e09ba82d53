#pragma once
// The clip roles of the class-based levels, each configured by one row of a level's member
// table. Every role rebuilds its state from Data on its frame 1: it keeps none of its own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classbased/controls.h"
#include "classbased/role_clip.h"
#include "classbased/socket_clip.h"

namespace classbased {

// Frame 1 only: stop, then offer its pictures (hidden once their item is taken).
class PickUpClip : public RoleClip {
  public:
    struct Row {
        std::vector<RewardRow> pictures;
        Art art = nullptr;  // what the pictures stand on
    };
    explicit PickUpClip(const Row& row);
};

// A scene's picture of a state, set by a use made elsewhere: the state holds while every `when`
// flag is set and no `unless` flag is. It sets none of those flags and takes no drop.
// Picture: one frame, shown while the state holds; with `hidesOb` only its child `ob` (the art)
//   follows it and `under` stays.
// Jump: rests on frame 1 until the state holds, then shows its last frame at once.
// Play: once the state holds, frame 1 plays on from frame 2 (input off). Its end either turns
//   input on at the last-but-one frame and stops on the last, or sends the controller to `goTo`.
//   With a `doneFlag` it plays once: the last frame sets and stores it, and frame 1 finding it set
//   goes straight to the last frame.
// Its `links` (arrows or hotspots named like controller labels) lead on from the frames they
// stand on.
class StateMirrorClip : public RoleClip {
  public:
    enum class Form { Picture, Jump, Play };
    struct Row {
        std::vector<std::string> when;    // all set
        std::vector<std::string> unless;  // none set
        bool hidesOb = false;
        Art art = nullptr;    // the picture (child `ob` when hidesOb)
        Art under = nullptr;  // what stays (hidesOb only)
        Form form = Form::Picture;
        int totalFrames = 1;        // Jump and Play
        FrameArt frames = nullptr;  // Jump and Play: each frame's drawing
        std::string goTo;           // Play: the controller's label its last frame leads to
        std::string doneFlag;       // Play: plays once
        std::vector<ButtonChild> links;
    };
    explicit StateMirrorClip(Row row);
    bool shown() const;

  private:
    void pictureForm();
    void movingForm();
    Row row_;
};

// The one-flag case: a scene's picture of an item picked up elsewhere, gone once it is taken.
class TakenMirrorClip : public StateMirrorClip {
  public:
    struct Row {
        std::string flag;
        bool hidesOb = false;
        Art art = nullptr;    // the item (child `ob` when hidesOb)
        Art under = nullptr;  // what stays (hidesOb only)
    };
    explicit TakenMirrorClip(const Row& row);
    static StateMirrorClip::Row mirror(const Row& row);
};

// RewardContainer with stages in a fixed order, each with its done flag. A stage is started
// by the controller's drop rule, or by a click on a child button. Frame 1 and every rest
// frame go on to the rest that the flags reach.
class StagedClip : public RoleClip {
  public:
    struct StageRow {
        std::string flag;
        std::string rest;  // label the clip waits at after this stage; empty: the last frame
        // A stage started by a click on a child button (otherwise by a drop rule):
        std::string button, handler;
        bool storeFlag = false;
        bool removesHandler = true;
        bool clickSound = false;
        int startFrame = 2;
        std::string startLabel;
    };
    using ButtonChild = classbased::ButtonChild;
    struct Row {
        int totalFrames = 2;
        std::vector<std::pair<int, std::string>> labels;
        std::vector<StageRow> stages;
        std::vector<int> inputOff;
        std::vector<int> inputOn;
        MultiUse multiUse;          // at the input-on frames
        bool parentPlays = false;   // the input-on frame plays the parent clip from frame 2
        bool parentChecks = false;  // the input-on frame calls the parent view's checkfun
        LastFrameWork last;
        HitChild hit;
        std::vector<ButtonChild> buttons;
        FrameArt art = nullptr;
    };
    explicit StagedClip(Row row);
    int lastFrame() const { return totalFrames(); }

  private:
    void arrive(size_t stage);  // resting where `stage` waits: go on or arm its button
    void arm(size_t stage);
    int restFrame(size_t stage) const;  // frame of the rest after `stage`
    Row row_;
};

// A RewardContainer started by one drop rule: waits on frame 1, plays from frame 2.
class UseTarget : public StagedClip {
  public:
    struct Row {
        std::string doneFlag;
        int totalFrames = 2;
        int inputOn = kBeforeLast;  // 0: none
        MultiUse multiUse;
        LastFrameWork last;
        HitChild hit;
        FrameArt art = nullptr;
    };
    explicit UseTarget(const Row& row);
    static StagedClip::Row staged(const Row& row);
};

using SteppedTarget = StagedClip;
using ClickOpener = StagedClip;

// A RewardContainer that takes several parts, one socket child each.
class AssemblyBoard : public RoleClip {
  public:
    struct Part {
        std::string socket;  // child name
        std::string flag;    // part flag
        rt::Point at;
        int frames = 2;          // the socket's animation; it rests on its last frame
        FrameArt art = nullptr;  // the socket's drawing per frame
        const SocketClip::Row* socketRow = nullptr;  // a SocketClip instead of frames, art
    };
    struct Row {
        int totalFrames = 2;
        std::vector<std::pair<int, std::string>> labels;
        std::vector<Part> parts;
        // Parts are pictures shown only once placed, instead of sockets that play.
        bool partsHidden = false;
        std::string completeFlag;                 // empty: all part flags together
        int inputOff = 2, inputOn = kBeforeLast;  // 0: none
        LastFrameWork last;
        HitChild hit;
        std::vector<ButtonChild> buttons;  // e.g. the way on through an opened door
        FrameArt art = nullptr;
    };
    explicit AssemblyBoard(Row row);

  private:
    Row row_;
};

// A socket of a board: waits on frame 1, plays when its part is placed, rests on its last
// frame.
class SocketPart : public rt::Clip {
  public:
    SocketPart(int frames, FrameArt art);
};

// A RewardContainer opened by setting its wheels to an answer.
class WheelLock : public RoleClip {
  public:
    struct Control {
        std::string name;  // "N1"
        rt::Point at;
    };
    struct Row {
        std::vector<Control> controls;
        int wheelFrames = 10;
        FrameArt wheelArt = nullptr;  // a wheel showing its frame's value
        std::vector<int> answer;      // one frame per control
        std::vector<std::string> gates;
        std::string solvedFlag;
        bool storeSolved = true;
        bool clickSound = false;
        std::vector<int> consumeOnSolve;
        double openDelayMs = 400;
        int openFrame = 2;
        bool openStops = false;                                    // go to openFrame and stop there
        int totalFrames = 2, inputOff = 2, inputOn = kBeforeLast;  // 0: none
        LastFrameWork last;
        std::string clickHandler = "clickFun2";
        FrameArt art = nullptr;
        // Push-button panels: a control on its last frame stays there.
        bool wraps = true;
        // A panel that first waits for parts: frame 1 waits, shows each part's picture while
        // its flag is set and goes on to `armFrame` once `waitFlag` is set; the arming frame
        // switches the controller's input on.
        int armFrame = 1;
        std::string waitFlag;
        std::vector<PartPicture> parts;
        HitChild hit;
    };
    explicit WheelLock(Row row);
    // The answer check (`clickFun21`): true when it held and the lock was solved.
    bool clickFun21();

  private:
    Row row_;
};

// The wheel frames that show the digits of `code`, spaces skipped: frame N shows N, 10 shows 0.
std::vector<int> wheelFrames(std::string_view code);

// A wheel of a lock: one frame per value, never playing by itself.
class Wheel : public rt::Clip {
  public:
    Wheel(int frames, FrameArt art);
};

// The clip whose last frame ends the level.
class EndingClip : public RoleClip {
  public:
    struct Row {
        int totalFrames = 2;
        std::string startFlag;  // empty: plays as soon as it is shown
        int inputOff = 2;
        FrameArt art = nullptr;
    };
    explicit EndingClip(const Row& row);
};

// Shows the frame numbered Data.langvar, with the hand cursor.
class LanguageFrameClip : public RoleClip {
  public:
    LanguageFrameClip(int frames, FrameArt art);
};

// A clickable spot that always has the hand cursor; the controller knows it by its name.
class HotspotCursorClip : public RoleClip {
  public:
    explicit HotspotCursorClip(Art art);
};

}  // namespace classbased
