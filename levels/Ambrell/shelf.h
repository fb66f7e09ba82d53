#pragma once
// The board's sixteen places in a row: the first at (kBoardX0, kBoardY), each next kBoardStep on.
namespace ambrell {

inline constexpr double kBoardX0 = 40, kBoardStep = 48, kBoardY = 40;

}  // namespace ambrell
