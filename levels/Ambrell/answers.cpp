#include "answers.h"

#include <timeline/wheel_lock.h>

namespace ambrell::answers {

std::string face(const std::vector<std::string>& faces, int frame) {
    if (frame < 1 || frame > static_cast<int>(faces.size())) return "?";
    return faces[static_cast<size_t>(frame - 1)];
}

std::string digit(int frame) {
    return face(timeline::digitFaces(), frame);
}

std::string code(const std::vector<int>& answer) {
    std::string s;
    for (int f : answer) s += digit(f);
    return s;
}

std::string switchWords() {
    std::string s;
    for (int f : kSwitches) s += (s.empty() ? "" : " ") + face(kSwitchFaces, f);
    return s;
}

}  // namespace ambrell::answers
