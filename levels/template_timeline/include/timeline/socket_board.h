#pragma once
// SocketBoard: a board with one socket child per item; a dropped item lands in its own socket
// (the socket plays from frame 2 to its label `end`), and when every socket holds its item the
// board plays to its final frame and reward. Socket `<name>` shows landed while `<name>_hit` is
// set and counts while `<name>_hitted` is.
#include <string>
#include <vector>

#include "timeline/reward.h"
#include "timeline/role_clip.h"
#include "timeline/role_facts.h"

namespace timeline {

// A socket: waits on frame 1, takes its item from frame 2 and rests on its label `end`.
class Socket : public rt::Clip {
  public:
    Socket(int frames, const Animation& draw);
};

struct SocketRow {
    std::string name;  // as the board item ("l1")
    double x = 0, y = 0;
    Animation draw;
};

class SocketBoard;

struct SocketBoardRow {
    using Role = SocketBoard;
    std::string name;
    std::vector<SocketRow> sockets;
    int socketFrames = 8;
    int finalFrame = 15;
    Reward reward;
    Animation draw;
};

class SocketBoard : public RoleClip {
  public:
    explicit SocketBoard(SocketBoardRow row);

  private:
    SocketBoardRow row_;
};

RoleFacts facts(const SocketBoardRow& row);

}  // namespace timeline
