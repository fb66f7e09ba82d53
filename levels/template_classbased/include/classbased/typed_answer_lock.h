#pragma once
// A RewardContainer opened by typing its answer: an input field `inputText`, an OK button `mv`
// and a result field `errorText` on frame 1; the opening plays from frame 2 and the last frame
// stops and does its work (a clue flag). A solved lock shows its last frame on every visit.
#include <string>
#include <vector>

#include "classbased/role_clip.h"
#include "rt/geom.h"

namespace classbased {

class TypedAnswerLock : public RoleClip {
  public:
    struct Row {
        std::string answer;  // compared with the typed text exactly
        std::vector<std::string> gates;
        std::string solvedFlag;  // in Data only
        std::string failure = "Incorrect";
        int totalFrames = 2, inputOff = 2, inputOn = kBeforeLast;  // 0: none
        LastFrameWork last;
        std::string handler = "mvfunc";
        // Layout of the form, in the clip's pixels.
        rt::Rect field{0, 0, 200, 40};
        rt::Point okAt{0, 60};
        rt::Rect message{0, 90, 200, 30};
        int maxChars = 0;
        uint32_t textColor = 0x1A1A1A;
        FrameArt art = nullptr;
    };
    explicit TypedAnswerLock(Row row);
    // The OK check (`mvfunc`): true when the text and the gates held and the lock opened.
    bool mvfunc();

  private:
    Row row_;
};

}  // namespace classbased
