#pragma once
// The bar's sixteen home places: the first at (kBoardX0, kBoardY), each next kBoardStep on.
namespace ulvessa {

inline constexpr double kBoardX0 = 40, kBoardStep = 48, kBoardY = 40;
inline constexpr int kBoardPlaces = 16;

}  // namespace ulvessa
