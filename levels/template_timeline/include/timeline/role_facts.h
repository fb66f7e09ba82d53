#pragma once
// What a role's row names, for `validate`: the flags the level typed, the flags the template
// glues from names (declared by the template itself), the clip's own children, the board items
// it offers or spends, and the level's labels it leads to.
#include <string>
#include <vector>

namespace timeline {

struct Reward;

struct RoleFacts {
    std::vector<std::string> flags;      // typed by the level: must be declared
    std::vector<std::string> generated;  // glued by the template: declared by it
    std::vector<std::string> children;   // named children, for a drop rule's PlayChild
    std::vector<std::string> items;      // board items
    std::vector<std::string> labels;     // labels of the level it goes to
    std::vector<std::string> faults;     // what is wrong with the row itself

    void add(const Reward& reward);
    void add(const RoleFacts& inner);
};

}  // namespace timeline
