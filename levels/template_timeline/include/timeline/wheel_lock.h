#pragma once
// WheelLock: wheels c1..cN that move on by a click; the lock opens when its gate flags are
// true and every wheel stands on its answer frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

// How a lock's controls look: number wheels, or switches (frame 1 down, frame 2 up).
enum class ControlStyle { Wheel, Switch };

// A wheel: its current frame is its position; frame n shows the n-th face.
class Wheel : public rt::Clip {
  public:
    Wheel(const std::vector<std::string>& faces, uint32_t color, double w, double h,
          ControlStyle style = ControlStyle::Wheel);
    // The next position; from the last back to the first.
    void turn();
};

class WheelLock;

struct WheelLockRow {
    using Role = WheelLock;
    std::string name;
    std::vector<std::string> gates;
    std::vector<int> answer;  // answer frame of c1 .. cN
    std::vector<std::string> solved;
    int finalFrame = 2;
    Reward reward;
    std::vector<std::string> consumesOnSolve;  // ConsumeInClip at the solve
    std::vector<std::string> faces;            // what each wheel frame shows
    std::string control = "c";                 // the controls' names: c1 .. cN, or q1 .. qN
    ControlStyle style = ControlStyle::Wheel;
    uint32_t color = 0;
    double wheelX = 0, wheelY = 0, wheelW = 44, wheelH = 84, wheelGap = 8;
    Animation draw;
};

class WheelLock : public RoleClip {
  public:
    explicit WheelLock(WheelLockRow row);

  private:
    void fun_click1(rt::Event& e);
    WheelLockRow row_;
};

// Faces for wheels: the digits 1..9 then 0, and the letters A..Z.
std::vector<std::string> digitFaces();
std::vector<std::string> letterFaces();
// The wheels' answer frames that show `code`, a character a wheel; a character no face shows
// gives frame 0, which no wheel reaches (validate reports it).
std::vector<int> wheelFrames(const std::vector<std::string>& faces, std::string_view code);

RoleFacts facts(const WheelLockRow& row);

}  // namespace timeline
