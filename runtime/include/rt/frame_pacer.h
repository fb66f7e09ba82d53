#pragma once
// How many run-time frames are due on the real clock: 30 a second from the start; after a stall
// the missed frames run in order, but at most a few at once, and the rest of the stall is let go
// (the game slows down rather than racing to catch up).
namespace rt {

class FramePacer {
  public:
    explicit FramePacer(double frameMs = 1000.0 / 30, int maxBatch = 5)
        : frameMs_(frameMs), maxBatch_(maxBatch) {}

    // The frames to run now, `nowMs` after the start (frame k is due at k frame times).
    int due(double nowMs) {
        // (The small allowance keeps a frame exactly on time from rounding to the next check.)
        const auto target = static_cast<long long>((nowMs - originMs_) / frameMs_ + 1e-9) + 1;
        long long missing = target - static_cast<long long>(frames_);
        if (missing <= 0) return 0;
        if (missing > maxBatch_) {
            originMs_ += double(missing - maxBatch_) * frameMs_;
            missing = maxBatch_;
        }
        frames_ += static_cast<unsigned long>(missing);
        return int(missing);
    }
    // Milliseconds from `nowMs` until the next frame is due (0 or less: due now).
    double untilNext(double nowMs) const { return originMs_ + frames_ * frameMs_ - nowMs; }
    unsigned long frames() const { return frames_; }

  private:
    double frameMs_;
    int maxBatch_;
    double originMs_ = 0;
    unsigned long frames_ = 0;
};

}  // namespace rt
