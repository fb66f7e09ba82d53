#include "rt/trace.h"

#include <cstdio>
#include <mutex>

namespace rt {

namespace {
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
TraceSink& sinkSlot() {
    static TraceSink sink;
    return sink;
}
}  // namespace

void trace(std::string_view text) {
    TraceSink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = sinkSlot();
    }
    // The sink is called outside the lock so that it may trace or replace itself.
    if (sink) {
        sink(std::string(text));
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
}

TraceSink setTraceSink(TraceSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    TraceSink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

}  // namespace rt
