#pragma once
// The words the class-based levels' title, help and score screens share, over whatever picture
// each level draws behind them.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/graphics.h"

namespace artkit::draw {

// A title screen's name, large, and the line under it, both outlined.
void titleWords(rt::Graphics& g, const std::string& name, const std::string& line);

// A title screen's name in brass and the line under it, not outlined, on a ground the level
// drew.
void plainTitleWords(rt::Graphics& g, const std::string& name, const std::string& line);

// A help screen: "HOW TO PLAY" on a paper board over teal, its lines `step` apart.
void helpBoard(rt::Graphics& g, const std::vector<std::string>& lines, double step = 36);

// A score screen over `ground`: "YOU ESCAPED!" above "Your score".
void scoreBoard(rt::Graphics& g, uint32_t ground);

// "How to play" and its lines (each line of `size`, 38 apart), on a board the level drew.
void howToPlay(rt::Graphics& g, const std::vector<std::string>& lines, double size);

// "You escaped!" in brass above "Score", on a ground the level drew.
void escapedWords(rt::Graphics& g);

}  // namespace artkit::draw
