#pragma once
// Buttons and boards of the menus, drawn from (0, 0) in the collection's palette.
#include <string>

#include "artkit/text.h"
#include "rt/graphics.h"

namespace artkit {

// A rounded push button w x h with a centred caption.
rt::Graphics captionButton(const std::string& caption, double w, double h);

enum class Pointing { Left, Right };
// A round button of diameter d with an arrow.
rt::Graphics arrowButton(Pointing pointing, double d);

// A round button of diameter d with a house on it.
rt::Graphics homeButton(double d);

// A framed wooden board w x h.
rt::Graphics board(double w, double h);

}  // namespace artkit
