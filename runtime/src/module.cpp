#include "rt/module.h"

#include <dlfcn.h>

#include <fstream>
#include <system_error>

#include "module_image.h"
#include "rt/container.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace fs = std::filesystem;

std::string resolvePublishPath(const std::string& relativePath, std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::string();
    };
    auto unresolved = [&](const std::error_code& ec) {
        if (ec == std::errc::filename_too_long) return refuse("is too long");
        return refuse("cannot be resolved (" + ec.message() + ")");
    };
    constexpr const char* kOutside = "is outside the publish folder";
    if (relativePath.empty()) return refuse(kOutside);
    fs::path rel(relativePath);
    if (rel.is_absolute()) return refuse(kOutside);
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(runtime().settings().publishDir, ec), ec);
    if (ec) return unresolved(ec);
    fs::path full = fs::weakly_canonical(base / rel, ec);
    if (ec) return unresolved(ec);
    // Component-wise prefix test: Publish2/ is not inside Publish/.
    auto b = base.begin(), f = full.begin();
    for (; b != base.end(); ++b, ++f)
        if (f == full.end() || *f != *b) return refuse(kOutside);
    if (f == full.end()) return refuse(kOutside);  // the folder itself is no file
    return full.string();
}

namespace {

// Runs module code that must not throw into the game; what it threw, else empty.
template <class Fn>
std::string guarded(Fn&& fn) {
    try {
        fn();
        return {};
    } catch (const std::exception& ex) {
        return std::string("module code threw: ") + ex.what();
    } catch (...) {
        return "module code threw";
    }
}

}  // namespace

// What a module load holds: the library handle outlives the loader only while the module's
// objects are alive.
struct ContentLoader::State {
    std::string relative, resolved;
    std::ifstream file;
    bool reading = false;
    bool failedEarly = false;
    std::string earlyReason;
    void* handle = nullptr;
};

ContentLoader::ContentLoader() = default;

ContentLoader::~ContentLoader() {
    if (content_ || (state_ && state_->handle)) unloadAndStop();
}

void ContentLoader::fail(const std::string& why) {
    std::string path = state_ ? state_->relative : std::string();
    trace("ContentLoader: " + why + ": \"" + path + "\"");
    if (state_) {
        state_->reading = false;
        if (state_->handle) dlclose(state_->handle), state_->handle = nullptr;
    }
    Event e;
    e.type = ev::ioError;
    e.text = why + ": " + path;
    dispatchEvent(e);
}

void ContentLoader::load(const std::string& relativePath) {
    if (content_ || (state_ && state_->handle)) unloadAndStop();
    state_ = std::make_shared<State>();
    state_->relative = relativePath;
    loaded_ = total_ = 0;
    std::string why;
    state_->resolved = resolvePublishPath(relativePath, &why);
    if (state_->resolved.empty()) {
        state_->failedEarly = true;
        state_->earlyReason = why == "is outside the publish folder"
                                  ? "path is not inside the publish folder"
                                  : "path " + why;
    } else {
        std::error_code ec;
        if (!fs::is_regular_file(state_->resolved, ec)) {
            state_->failedEarly = true;
            state_->earlyReason = "no such module file";
        } else {
            total_ = double(fs::file_size(state_->resolved, ec));
            state_->file.open(state_->resolved, std::ios::binary);
            if (!state_->file) {
                state_->failedEarly = true;
                state_->earlyReason = "cannot read module file";
            }
        }
    }
    state_->reading = true;
    // Reads go one chunk a frame so progress is seen; the outcome always comes later, never
    // inside load().
    // state_ belongs to this loader alone: while it lives, so does the loader.
    std::weak_ptr<State> weakState = state_;
    runtime().onFrame(weakState, [this, weakState] {
        auto st = weakState.lock();
        if (st && st == state_ && st->reading) step();
    });
}

void ContentLoader::step() {
    auto keepSelf = weak_from_this().lock();  // a listener may drop the last owner
    auto st = state_;
    if (st->failedEarly) return fail(st->earlyReason);
    std::vector<char> buf(runtime().settings().loadChunkBytes);
    st->file.read(buf.data(), std::streamsize(buf.size()));
    loaded_ += double(st->file.gcount());
    if (st->file.bad()) return fail("read error");
    if (!st->file.eof() && loaded_ < total_) {
        Event p;
        p.type = ev::progress;
        p.bytesLoaded = loaded_, p.bytesTotal = total_;
        dispatchEvent(p);
        return;
    }
    st->reading = false;
    st->file.close();
    Event p;
    p.type = ev::progress;
    p.bytesLoaded = loaded_, p.bytesTotal = total_;
    dispatchEvent(p);
    if (st != state_) return;  // a listener started another load

    // The dynamic loader maps what the file's headers promise: a cut-off file must never
    // reach it.
    if (std::string bad = checkModuleImage(st->resolved); !bad.empty()) return fail(bad);
    void* handle = dlopen(st->resolved.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* err = dlerror();
        return fail(std::string("not a content module (") + (err ? err : "dlopen failed") + ")");
    }
    st->handle = handle;
    using EntryFn = const ModuleEntry* (*)();
    auto entryFn = reinterpret_cast<EntryFn>(dlsym(handle, "tarnwick_module_entry"));
    if (!entryFn) return fail("module has no entry tarnwick_module_entry");
    const ModuleEntry* entry = nullptr;
    std::string refused = guarded([&] { entry = entryFn(); });
    if (refused.empty() && !entry) refused = "module entry gave no description";
    if (refused.empty() && entry->abi != kModuleAbi)
        refused =
            "module ABI " + std::to_string(entry->abi) + " is not " + std::to_string(kModuleAbi);
    if (refused.empty() && !entry->create) refused = "module entry has no create function";
    if (!refused.empty()) return fail(refused);
    moduleDomain_ = Runtime::newDomain();
    {
        DomainScope scope(moduleDomain_);
        refused = guarded([&] { content_ = entry->create(); });
    }
    if (!content_) {
        // Whatever the module made before it gave up is dropped; its library closes once
        // nothing of it is alive.
        runtime().dropDomain(moduleDomain_);
        runtime().closeLibraryLater(handle, moduleDomain_, st->relative);
        st->handle = nullptr;
        moduleDomain_ = 0;
        return fail(refused.empty() ? "module entry made no content" : refused);
    }
    Event done;
    done.type = ev::complete;
    done.bytesLoaded = loaded_, done.bytesTotal = total_;
    dispatchEvent(done);
}

void ContentLoader::unloadAndStop() {
    auto keepSelf = weak_from_this().lock();
    DisplayObjectPtr content = std::move(content_);
    content_.reset();
    int domain = moduleDomain_;
    moduleDomain_ = 0;
    // Silence the module first (while its content is still on the stage, so its listeners
    // there go too): no code of it runs from here on, not even its removal handlers.
    if (domain && hasRuntime()) runtime().dropDomain(domain);
    if (content) {
        if (Container* p = content->parent()) p->removeChild(content.get());
    }
    content.reset();
    if (!state_ || !state_->handle) return;
    void* handle = state_->handle;
    state_->handle = nullptr;
    if (hasRuntime()) {
        runtime().closeLibraryLater(handle, domain, state_->relative);
    } else if (!domain || Runtime::liveObjects(domain) == 0) {
        dlclose(handle);
    }
}

}  // namespace rt
