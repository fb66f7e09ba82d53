#pragma once
// The plain debug trace: free text, no levels. Goes to stderr unless a sink is installed.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

void trace(std::string_view text);

using TraceSink = std::function<void(const std::string&)>;
// Installs a sink (tests, the driver); returns the one it replaces. An empty sink means stderr.
TraceSink setTraceSink(TraceSink sink);

}  // namespace rt
