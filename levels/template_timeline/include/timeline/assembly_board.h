#pragma once
// AssemblyBoard: one child per part, shown as its part is placed; the result on the final frame.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

struct BoardPart {
    std::string name;  // as the board item ("p1")
    double x = 0, y = 0;
    double scale = 1;
    Drawing draw;
};

class AssemblyBoard;

struct AssemblyBoardRow {
    using Role = AssemblyBoard;
    std::string name;
    std::string letter = "p";
    std::vector<BoardPart> parts;
    int finalFrame = 2;
    Reward reward;
    std::vector<std::string> setsAtEnd;  // a clue flag set on the completed frame
    std::string clearsAtEnd;             // the view's close lock, freed on the completed frame
    bool partsOnCompleted = true;        // false: the completed frame draws the whole by itself
    bool endsLevel = false;              // the completed frame calls the controller's removeAllFun
    Animation draw;
};

class AssemblyBoard : public RoleClip {
  public:
    explicit AssemblyBoard(AssemblyBoardRow row);

  private:
    AssemblyBoardRow row_;
};

RoleFacts facts(const AssemblyBoardRow& row);

}  // namespace timeline
