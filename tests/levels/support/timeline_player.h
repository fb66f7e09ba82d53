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

}  // namespace timeline_test
