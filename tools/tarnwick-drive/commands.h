#pragma once
// One command line of tarnwick-drive, run against a Driver.
#include <ostream>
#include <string>

#include "rt/testing/driver.h"

namespace drive {

enum class Outcome { Ok, Failed, Quit };

// Runs one line; prints one result line to out (or several for `tree`).
Outcome runCommand(rt::testing::Driver& d, const std::string& line, std::ostream& out);

}  // namespace drive
