#pragma once
// Rostavel's lock code, read both by the three-wheel lock's row and by the joined paper.
namespace rostavel::answers {

inline constexpr const char* kWheels = "524";  // the joined paper; wheel frame N shows N

}  // namespace rostavel::answers
