#pragma once
// The layout check: what a player would see as a drawing fault, found on the display tree.
//
//   1. A text wider or taller than its field, or than the Frame it stands in.
//   2. Anything drawn over a text's box (over a title, too: anything drawn under it that pokes
//      partly into its box).
//   3. An item's or a close-up's art leaving its Frame (its slot, its panel).
//
// Objects are marked with DisplayObject::setLayoutRole (rt/layout_role.h):
//   slot->setLayoutRole(rt::LayoutRole::Frame);                  // its own drawing is the box
//   item->setLayoutRole(rt::LayoutRole::Frame, {-30, -30, 60, 60});  // an explicit box
//   heading->setLayoutRole(rt::LayoutRole::Title);
//   dragged->setLayoutRole(rt::LayoutRole::Cover);               // exempt: covers on purpose
//
// The object of the stage's running drag counts as a Cover. Texts are text fields and the text runs
// of drawings. Hidden and fully transparent objects, and anything off the stage, are not looked at.
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace rt::testing {

// One line per fault: what is wrong, with the paths of the objects involved.
std::vector<std::string> layoutFaults(DisplayObject& root);

}  // namespace rt::testing
