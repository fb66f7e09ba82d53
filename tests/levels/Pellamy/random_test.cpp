// Thousands of random clicks and drags on Pellamy: no crash, and the bar stays sound.
#include <gtest/gtest.h>

#include "classbased_random_run.h"
#include "rules.h"

namespace pellamy_test {
namespace {

// An occupied slot names the item it shows, is shown unless that item's view is open, and never
// holds item 23, which Pellamy does not have.
void slotsShowWhatTheyHold(classbased::GameMc& g) {
    const bool inView = g.currentLabel().rfind("iner", 0) == 0;
    for (int n = 1; n <= classbased::GameMc::kSlots; ++n) {
        auto* s = g.slot(n);
        const std::string at = "slot " + std::to_string(n) + ": ";
        if (!g.placed[n]) {
            if (s->visible()) throw std::runtime_error(at + "free but shown");
            continue;
        }
        int item = s->currentFrame();
        if (item == 23 || s->strName != "i" + std::to_string(item))
            throw std::runtime_error(at + "shows " + std::to_string(item) + ", holds " +
                                     s->strName);
        if (!s->visible() && !(inView && g.lastobj == s->name()))
            throw std::runtime_error(at + "occupied but hidden");
    }
}

TEST(PellamyRandomInput, ClicksAndDragsKeepTheInventorySound) {
    classbased_test::randomRuns(pellamy::rules(), "PELLAMY_SEED", {1u, 8u, 20261229u},
                                slotsShowWhatTheyHold);
}

}  // namespace
}  // namespace pellamy_test
