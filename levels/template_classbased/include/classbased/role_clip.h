#pragma once
// What the level's role clips share: the way to the controller and Data, the input switch,
// per-frame drawings, the hit child `f`, and the rewards a last frame offers.
#include <string>
#include <vector>

#include "rt/clip.h"
#include "rt/geom.h"
#include "rt/graphics.h"

namespace classbased {

class GameMc;
class Data;

// A row's `inputOn` left out: input comes back on at the frame before the clip's last.
inline constexpr int kBeforeLast = -1;

// The frame a row's `inputOn` names in a clip of `totalFrames` frames; 0: none.
constexpr int inputOnFrame(int inputOn, int totalFrames) {
    if (inputOn != kBeforeLast) return inputOn;
    return totalFrames > 2 ? totalFrames - 1 : 0;
}

// The drawing of frame `frame` of a clip (frames from 1).
using FrameArt = void (*)(int frame, rt::Graphics& g);

// A picture offered for pick-up: a click plays "itemcollect", starts the fly-in, hides the
// picture and removes the handler.
struct RewardRow {
    int item = 0;
    std::string flag;  // the pick-up flag
    std::string child = "ob";
    std::string handler = "takeFun1";
    double x = 0, y = 0;
    double scale = 1.4;
};

// A MultiUseItem's visibility call: `item` leaves the bar once every flag is true, otherwise it
// is shown again.
struct MultiUse {
    int item = 0;
    std::vector<std::string> flags;
};

// What a last frame does besides stopping.
struct LastFrameWork {
    std::vector<RewardRow> rewards;
    std::string setFlag;  // a clue flag
    bool storeFlag = false;
    std::vector<int> consume;    // items that leave the bar
    std::string controllerGoto;  // a label the controller is sent to
    std::string gotoWhen;        // ... only while this flag is set (empty: always)
    std::string gotoUnless;      // ... only while this flag is unset (empty: always)
    MultiUse multiUse;           // after the rewards are offered
};

// A plain picture of a placed part, shown exactly while its flag is set.
struct PartPicture {
    std::string child;
    std::string flag;
    rt::Point at;
    void (*art)(rt::Graphics& g) = nullptr;
};

// The drop zone a rule tests: child `f` on frames [from, to] (to 0: only `from`).
struct HitChild {
    rt::Rect area;
    int from = 1, to = 0;
    std::string name = "f";
};

// A child that takes clicks: a clip's button, or a mirror's arrow or hotspot that the controller
// knows by its name. Drawn by `art` over a faint fill of `area`, on frames [from, to].
struct ButtonChild {
    std::string name;
    rt::Rect area;
    int from = 1, to = 1;
    using Art = void (*)(rt::Graphics& g);
    Art art = nullptr;
    bool hand = false;  // a way out that always shows the hand (the controller acts on it)
};

class RoleClip : public rt::Clip {
  public:
    GameMc* game() const;
    Data* data() const;
    bool flag(const std::string& name) const;
    // In Data, and in the store when `stored`.
    void setFlag(const std::string& name, bool stored);
    void inputOff();
    void inputOn();
    void multiUse(const MultiUse& m);
    // Hides what this clip offers under `flag`: the item came from another source just now.
    void withdrawOffers(const std::string& flag);

  protected:
    explicit RoleClip(int totalFrames);
    void placeFrames(FrameArt art);
    void placeHit(const HitChild& hit);
    void placeButtons(const std::vector<ButtonChild>& buttons);
    void placeRewards(const std::vector<RewardRow>& rewards, int frame);
    void runLastFrame(const LastFrameWork& work);
    void placeParts(const std::vector<PartPicture>& parts, int from, int to);
    // `delayMs` later: input on, the controller's removel, the store cleared, "cong".
    void finishLevel(double delayMs);
    void showParts(const std::vector<PartPicture>& parts);
    void offerRewards(const std::vector<RewardRow>& rewards);
    // Adds `fn` to the frame's script after whatever it already does.
    void addToFrame(int frame, Script fn);

  private:
    std::vector<Script> extra_;
    std::vector<RewardRow> offered_;
};

// A see-through pad under what an item draws: a pick-up, a reward or a bar slot takes a press
// anywhere in its drawn box and a little around it (a coil, a U-shaped magnet in its gap), not
// only on its painted pixels. Added once, as the item's bottom child `kPressPad`.
inline constexpr const char* kPressPad = "pressPad";
void padForPress(rt::Clip& item);

// The picture child of a pick-up or reward: item `item`'s picture, from the level's items.
class RewardPicture : public rt::Clip {
  public:
    RewardPicture(int item, double scale);
};

}  // namespace classbased
