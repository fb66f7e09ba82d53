#pragma once
// Orvessa's own scene clips: the leaf pile, whose leaves land one by one, and the squirrel,
// which eats the nut in an inner clip that offers the first flower.
#include <string>
#include <string_view>
#include <vector>

#include <timeline/reward.h>
#include <timeline/role_clip.h>

namespace orvessa {

// A leaf of the pile: waits on frame 1, lands from frame 2 and rests on its label `end`.
class PileLeaf : public rt::Clip {
  public:
    PileLeaf(int frames, const timeline::Animation& draw);
};

struct PileLeafRow {
    std::string name;  // as the board item ("l1"); its flags are name + "_hit" and "_hitted"
    double x = 0, y = 0;
    timeline::Animation draw;
};

struct LeafPileRow {
    std::string name;
    std::vector<PileLeafRow> leaves;
    int leafFrames = 8;
    int finalFrame = 15;
    timeline::Reward reward;
    timeline::Animation draw;
};

class LeafPile : public timeline::RoleClip {
  public:
    explicit LeafPile(LeafPileRow row);
    static void placeOn(timeline::LevelTimeline& lt, std::string_view label, const LeafPileRow& row,
                        double x, double y);

  private:
    LeafPileRow row_;
};

struct SquirrelRow {
    std::string name;       // the target of the nut's rule, waiting on frame 1
    std::string doneFlag;   // the nut given
    std::string inner;      // the inner clip on frame 2 (`end`)
    std::string eatenFlag;  // set on the inner clip's final frame
    int innerFrames = 30;
    timeline::Reward reward;  // offered by the inner clip's final frame
    timeline::Animation draw;
    timeline::Animation innerDraw;
};

class Squirrel : public timeline::RoleClip {
  public:
    explicit Squirrel(SquirrelRow row);
    static void placeOn(timeline::LevelTimeline& lt, std::string_view label, const SquirrelRow& row,
                        double x, double y);

  private:
    SquirrelRow row_;
};

// `squ`: the squirrel eating, its final frame the flower.
class SquirrelInner : public timeline::RoleClip {
  public:
    explicit SquirrelInner(SquirrelRow row);

  private:
    SquirrelRow row_;
};

}  // namespace orvessa
