#pragma once
// ClueCardBoard: an AssemblyBoard whose placed parts become clue cards once all are in. A click
// turns a card; a card counts only when the board is shown again with it already turned.
#include <string>
#include <string_view>
#include <vector>

#include "timeline/assembly_board.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

// A card: frame 1 the part's face, then the turn, which stops on the frame before the last; its
// label `end` (last frame) shows the clue as it counts, so a clue never shows before it counts.
class ClueCard : public rt::Clip {
  public:
    ClueCard(int frames, const Animation& draw);
};

class ClueCardBoard;

struct ClueCardRow {
    using Role = ClueCardBoard;
    std::string name;
    std::string letter = "p";          // the parts' flags: letter + number + "_hitted"
    std::string cluePrefix = "cluep";  // card N's flags: prefix + N + "_seen" / "_apply"
    std::vector<BoardPart> parts;      // each part's drawing is unused: its card draws it
    std::vector<Animation> cards;      // one per part, frames 1 .. cardFrames
    int cardFrames = 10;
    Animation draw;  // the board itself, frames 1 and 2
};

class ClueCardBoard : public RoleClip {
  public:
    explicit ClueCardBoard(ClueCardRow row);

  private:
    void turnCard(rt::Event& e);
    std::string cardFlag(size_t index, const char* suffix) const;
    ClueCardRow row_;
};

RoleFacts facts(const ClueCardRow& row);

}  // namespace timeline
