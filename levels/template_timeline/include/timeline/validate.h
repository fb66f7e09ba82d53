#pragma once
// The check run when a timeline level is built: every flag its rule tables and role rows read or
// write is declared, and every target, child, board item and label they name exists. One line a
// fault, each "validate: " and then the name at fault.
#include <string>
#include <vector>

#include "timeline/rules.h"

namespace timeline {

class LevelTimeline;

// The flags the template glues from the names of the rule tables (parts' "<letter><N>_hitted").
std::vector<std::string> generatedFlags(const LevelRules& rules);

std::vector<std::string> validate(const LevelTimeline& lt);

}  // namespace timeline
