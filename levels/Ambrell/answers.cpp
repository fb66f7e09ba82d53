/*
 * Turns a switch's 1-based frame into its word, or "?" outside the list.
 */
#include "answers.h"

namespace ambrell::answers {

std::string switchFace(int frame) {
    if (frame < 1 || frame > static_cast<int>(kSwitchFaces.size())) return "?";
    return kSwitchFaces[static_cast<size_t>(frame - 1)];
}

}  // namespace ambrell::answers
