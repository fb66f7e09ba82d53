#pragma once
// Vostrane's answers, read by the locks' rows and by the clues that give them.
namespace vostrane::answers {

// The wheel locks' codes, as their wheels show them.
inline constexpr const char* kScissorLock = "1234";
inline constexpr const char* kMagnetLock = "1234";
inline constexpr const char* kBaitLock = "5873";
inline constexpr const char* kBladeLock = "2434";
inline constexpr const char* kKeyLock = "8593";
// The password lock's answer, which the clues of "z6" and "z7" give half each.
inline constexpr const char* kPassword = "47";

}  // namespace vostrane::answers
