// Ambrell's edge cases, played through the driver's pointer input.
#include <gtest/gtest.h>

#include "ambrell_support.h"
#include "timeline_walkthrough.h"

namespace {

using namespace ambrell_test;

class AmbrellLevel : public timeline_test::Walkthrough {
  protected:
    AmbrellLevel()
        : Walkthrough(kModule, "AMBRELL_SNAPSHOTS", {"unknown flag", "unknown return field"}) {}
};

}  // namespace
