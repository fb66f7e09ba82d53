#pragma once
// The reward child of a container's final frame: a picture named as the item; its click shows
// the item on the board and sets `<item>_taken`.
#include <string>
#include <vector>

#include <rt/clip.h>

#include "timeline/drawing.h"

namespace timeline {

struct Reward {
    std::string item;  // empty: the container offers no reward child
    double x = 0, y = 0;
    double scale = 1;
    Drawing draw;
    std::vector<std::string> alsoSets;  // a content-taken flag (ConsumeOnClose)
    std::string clearsLock;             // an AssemblyView's close lock
    std::vector<std::string> consumes;  // ConsumeInClip: spent board items hidden for good
    std::string handler = "takeFun";    // the name of its click handler
};

// The reward child placed on one frame of the container.
void placeReward(rt::Clip& container, int frame, const Reward& reward);
// On the final frame: hidden when taken, otherwise armed for its one click.
void offerReward(rt::Clip& container, const Reward& reward);

}  // namespace timeline
