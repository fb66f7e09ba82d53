#pragma once
// One palette for the whole collection: warm wood, deep teal, cream paper, brass accents.
#include <cstdint>

namespace artkit::palette {
inline constexpr uint32_t ink = 0x2B2118;    // outlines and text
inline constexpr uint32_t paper = 0xF3E9D2;  // notes, panels
inline constexpr uint32_t wood = 0x8B5A2B;
inline constexpr uint32_t woodDark = 0x5C3A1E;
inline constexpr uint32_t woodLight = 0xB98250;
inline constexpr uint32_t teal = 0x1F5F6B;
inline constexpr uint32_t tealDark = 0x123C44;
inline constexpr uint32_t tealLight = 0x4FA3A5;
inline constexpr uint32_t brass = 0xD9A441;
inline constexpr uint32_t brassLight = 0xF2CE72;
inline constexpr uint32_t stone = 0x8C8A84;
inline constexpr uint32_t stoneDark = 0x5E5C57;
inline constexpr uint32_t leaf = 0x4E8B3A;
inline constexpr uint32_t leafDark = 0x2F5C23;
inline constexpr uint32_t sky = 0x9CC9E0;
inline constexpr uint32_t red = 0xC0392B;
inline constexpr uint32_t white = 0xFFFFFF;
inline constexpr uint32_t black = 0x000000;
inline constexpr uint32_t hotspot = 0xFFE08A;  // outline of clickable spots

// The templates' text: on their buttons and boards, and in the answer fields of typed locks.
inline constexpr uint32_t buttonText = paper;      // timeline buttons and the hover name
inline constexpr uint32_t rimButtonText = white;   // class-based buttons and the score
inline constexpr uint32_t titleText = brassLight;  // headings on the dark panels
inline constexpr uint32_t answerInk = 0x1A1A1A;    // what the player types
inline constexpr uint32_t answerFrame = 0x333333;  // the answer field's border
inline constexpr uint32_t answerGround = white;    // and its ground
inline constexpr uint32_t wrongAnswer = 0xD03A2A;  // "wrong" under a typed lock
inline constexpr uint32_t rightAnswer = 0x2E7D32;  // the typed lock's OK button
}  // namespace artkit::palette
