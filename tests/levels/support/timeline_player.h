#pragma once
// What tests of timeline levels read off the display tree and the mixer while they play a level
// through the driver's pointer input.
#include <string>
#include <vector>

#include "rt/testing/driver.h"
#include "rt/text_field.h"

namespace timeline_test {

inline std::string text(rt::testing::Driver& d, const std::string& path) {
    auto* t = dynamic_cast<rt::TextField*>(d.find(path));
    return t ? t->text() : "<no text field " + path + ">";
}

inline bool shown(rt::testing::Driver& d, const std::string& path) {
    auto* o = d.find(path);
    return o && o->visible();
}

// The music loops playing now and at what volume.
inline std::vector<double> musicVolumes(rt::testing::Driver& d) {
    std::vector<double> v;
    for (auto& c : d.runtime().mixer().channels())
        if (c->soundName() == "soundBg" && c->playing()) v.push_back(c->volume());
    return v;
}

// Turns each wheel of a lock from its first face to its answer frame.
inline void enterCode(rt::testing::Driver& d, const std::string& lock,
                      const std::vector<int>& answer) {
    for (size_t i = 0; i < answer.size(); ++i) {
        std::string wheel = lock + ".c" + std::to_string(i + 1);
        for (int k = 1; k < answer[i]; ++k) {
            if (!d.exists(wheel)) return;  // the lock opened on the click before
            d.click(wheel);
        }
    }
}

}  // namespace timeline_test
