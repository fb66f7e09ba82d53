#pragma once
// What an object is for the layout check (rt::testing::checkLayout), which reads these marks
// after every walkthrough step. Unmarked objects are plain art and text.
#include <cstdint>

namespace rt {

enum class LayoutRole : uint8_t {
    None,
    // A slot or panel. Everything below it must be drawn inside its box: the box given with the
    // mark (in its own coordinates), else its own drawing (a Clip's or Shape's graphics).
    // With a box given, its own drawing must stay inside it too.
    Frame,
    // A title: besides nothing being drawn over it (true of every text), no art drawn under it
    // may poke into its box; art under it must back the whole box or stay clear.
    Title,
    // Covers on purpose (the dragged item, a flying reward, a pause overlay): never a fault for
    // covering text, nor for leaving a frame.
    Cover,
};

}  // namespace rt
