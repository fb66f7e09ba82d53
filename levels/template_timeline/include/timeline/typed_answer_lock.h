#pragma once
// TypedAnswerLock: an input field `boxone`, an OK button `ok_btn` and a result field `resultbox`
// on frame 1. OK opens the lock when the typed text is exactly the answer and every gate flag is
// set; otherwise the result field shows the failure message. The final frame sets the clue
// flag the lock reveals; a solved lock shows its final frame on every visit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rt/geom.h>

#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

class TypedAnswerLock;

struct TypedAnswerLockRow {
    using Role = TypedAnswerLock;
    std::string name;
    std::string answer;  // compared with the whole typed text, unchanged
    std::vector<std::string> gates;
    std::string solved;
    std::string reveals;  // the clue flag of the final frame
    int finalFrame = 2;
    std::string failure;
    // The form, in the lock's pixels; the field's limits are the art's.
    rt::Rect field{0, 0, 120, 48};
    int maxChars = 0;
    std::string allowed;  // restrict of the field; empty allows everything
    rt::Rect ok{0, 60, 90, 44};
    rt::Rect result{0, 110, 240, 30};
    Animation draw;
};

class TypedAnswerLock : public RoleClip {
  public:
    explicit TypedAnswerLock(TypedAnswerLockRow row);

  private:
    void fun_ok(rt::Event&);
    TypedAnswerLockRow row_;
};

RoleFacts facts(const TypedAnswerLockRow& row);

}  // namespace timeline
