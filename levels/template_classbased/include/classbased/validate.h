#pragma once
// The check run when a class-based level loads: every flag its rule tables and role rows read
// or write is declared, every item they name exists, and every target, child and label they
// name is there. One line a fault, each "validate: " and then the name at fault.
#include <string>
#include <vector>

namespace classbased {

class GameMc;

std::vector<std::string> validate(const GameMc& game);

}  // namespace classbased
