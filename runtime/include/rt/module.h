#pragma once
// Content modules: shared libraries with one exported entry that checks the ABI version and
// creates the module's outermost clip.
#include <memory>
#include <string>

#include "rt/display_object.h"
#include "rt/event_dispatcher.h"

namespace rt {

inline constexpr int kModuleAbi = 1;

struct ModuleEntry {
    int abi;
    const char* name;
    DisplayObjectPtr (*create)();
};

// Every module defines exactly one: TARNWICK_MODULE("name", factory function).
#define TARNWICK_MODULE(NAME, FACTORY)                                          \
    extern "C" __attribute__((visibility("default"))) const ::rt::ModuleEntry*  \
    tarnwick_module_entry() {                                                   \
        static const ::rt::ModuleEntry entry{::rt::kModuleAbi, NAME, &FACTORY}; \
        return &entry;                                                          \
    }

// Loads a module from a path relative to the publish folder, with progress events over the
// next frames, then complete (content() is the outermost clip) or ioError (event.text says why).
class ContentLoader : public EventDispatcher {
  public:
    ContentLoader();
    ~ContentLoader() override;
    void load(const std::string& relativePath);
    DisplayObjectPtr content() const { return content_; }
    double bytesLoaded() const { return loaded_; }
    double bytesTotal() const { return total_; }
    // Removes the content from its parent, drops everything the module started and closes
    // the library. The next load() starts from fresh state.
    void unloadAndStop();
    int domain() const { return moduleDomain_; }

  private:
    struct State;
    void step();
    void fail(const std::string& why);
    std::shared_ptr<State> state_;
    DisplayObjectPtr content_;
    double loaded_ = 0, total_ = 0;
    int moduleDomain_ = 0;
};

// Resolves a relative data path inside the publish folder; empty when it would leave it or
// cannot be resolved, with the reason in `why` ("is outside the publish folder", "is too long").
std::string resolvePublishPath(const std::string& relativePath, std::string* why = nullptr);

}  // namespace rt
