#pragma once
// The traces that show a fault in a level, whichever its template: a name validate did not
// find, a flag or label the code asked for and the level lacks, a lost target. Every level
// fixture checks them at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {

inline const std::vector<std::string> kFaultTraces = {
    "validate: ",
    "unknown flag",
    "unknown label",
    "unknown return field",
    "goto depth",
    "LevelTimeline: no ",
    "LevelTimeline: board has no item",
    "LevelTimeline: drop rule without its target",
    " missing in ",
    "sound not found",
    "unknown ease",
};

// The traces that hold one of kFaultTraces, in order.
inline std::vector<std::string> faultTraces(const std::vector<std::string>& traces) {
    std::vector<std::string> out;
    for (const auto& t : traces)
        for (const auto& f : kFaultTraces)
            if (t.find(f) != std::string::npos) {
                out.push_back(t);
                break;
            }
    return out;
}

// One failure per fault trace.
inline void expectNoFaultTraces(const std::vector<std::string>& traces) {
    for (const auto& t : faultTraces(traces)) ADD_FAILURE() << "fault trace: " << t;
}

}  // namespace level_test
