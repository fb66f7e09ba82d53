/*
 * Loads text and PNG files from the publish folder over later frames and reports the outcome
 * through events. load() only registers a frame hook; the hook calls step(), which resolves the
 * path, reads, and dispatches complete or ioError. TextLoader reads the file in one step, while
 * PictureLoader reads a chunk per step with progress events and then decodes. Hooks hold weak
 * pointers to state owned by the loader, so a destroyed or restarted loader is no longer called by
 * its old hook. Listeners may destroy or restart a loader, so its members must not be used after a
 * dispatch without a check.
 */
#include "rt/loaders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "rt/module.h"
#include "rt/runtime.h"
#include "rt/trace.h"

namespace rt {

namespace {

void dispatchIn(EventDispatcher& target, Event& event) {
    // The scope lasts until dispatchEvent returns, so listeners run within the target's domain.
    DomainScope scope(target.domain());
    target.dispatchEvent(event);
}

void dispatchError(EventDispatcher& target, const std::string& why) {
    trace(why);
    Event e;
    e.type = ev::ioError;
    e.text = why;
    dispatchIn(target, e);
}

// Resolves and checks a path; empty (with the reason in `why`) when it cannot be read.
std::string readablePath(const std::string& kind, const std::string& relativePath,
                         std::string& why) {
    std::string reason;
    std::string resolved = resolvePublishPath(relativePath, &reason);
    if (resolved.empty()) {
        why = kind + ": \"" + relativePath + "\" " + reason;
        return {};
    }
    std::error_code ec;
    // With an error code, a failed lookup gives false instead of throwing.
    if (!std::filesystem::is_regular_file(resolved, ec)) {
        why = kind + ": cannot read \"" + relativePath + "\" (no such file)";
        return {};
    }
    return resolved;
}

}  // namespace

// --- TextLoader ---

void TextLoader::load(const std::string& relativePath) {
    // Thrown before anything changes, so an earlier load goes on undisturbed.
    if (relativePath.empty()) throw std::invalid_argument("TextLoader: empty path");
    data_.clear();
    // A new token: the hook of an earlier load, if any, now does nothing.
    alive_ = std::make_shared<int>(0);
    std::weak_ptr<int> token = alive_;
    const unsigned long startFrame = runtime().frameCount();
    runtime().onFrame(token, [this, token, startFrame, relativePath] {
        std::shared_ptr<int> hold = token.lock();
        // Skipping the frame of the load() call means no event can come in that frame, which
        // leaves the caller time to add listeners.
        if (!hold || runtime().frameCount() == startFrame) return;
        alive_ = std::make_shared<int>(0);  // done after this step: the hook drops out
        step(relativePath);
    });
}

void TextLoader::step(const std::string& relativePath) {
    std::string why;
    std::string path = readablePath("TextLoader", relativePath, why);
    if (path.empty()) {
        dispatchError(*this, why);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // An empty file is no error: inserting nothing marks bytes as failed, not in, so complete
    // follows with 0 bytes.
    if (!in || in.bad()) {
        dispatchError(*this, "TextLoader: cannot read \"" + relativePath + "\"");
        return;
    }
    data_ = bytes.str();
    Event e;
    e.type = ev::complete;
    e.bytesLoaded = e.bytesTotal = static_cast<double>(data_.size());
    dispatchIn(*this, e);
}

// --- PictureLoader ---

struct PictureLoader::Reading {
    PictureLoader* owner;  // null once the loader is gone or has started another load
    std::string relativePath;
    unsigned long startFrame = 0;
    bool opened = false;
    std::ifstream in;
    size_t total = 0;
    std::string bytes;
};

PictureLoader::~PictureLoader() {
    if (reading_) reading_->owner = nullptr;
}

void PictureLoader::load(const std::string& relativePath) {
    // Cuts off the earlier read. If this call comes from a listener during step(), the cleared
    // owner is how that step notices and stops.
    if (reading_) reading_->owner = nullptr;
    data_.reset();
    content_.reset();
    reading_ = std::make_shared<Reading>();
    reading_->owner = this;
    reading_->relativePath = relativePath;
    reading_->startFrame = runtime().frameCount();
    std::weak_ptr<Reading> weak = reading_;
    runtime().onFrame(weak, [weak] {
        // This strong reference keeps the Reading alive for the whole step, even if a listener
        // destroys the loader, so step() can still look at r.owner after its dispatch.
        std::shared_ptr<Reading> r = weak.lock();
        if (!r || !r->owner || runtime().frameCount() == r->startFrame) return;
        r->owner->step(*r);
    });
}

void PictureLoader::step(Reading& r) {
    if (!r.opened) {
        std::string why;
        std::string path = readablePath("PictureLoader", r.relativePath, why);
        if (!path.empty()) {
            r.in.open(path, std::ios::binary);
            if (!r.in) why = "PictureLoader: cannot read \"" + r.relativePath + "\"";
        }
        // An unresolved path leaves the stream unopened, so this one test covers both failures,
        // and why is already set for either.
        if (!r.in.is_open() || !r.in) {
            fail(why);
            return;
        }
        std::error_code ec;
        r.total = static_cast<size_t>(std::filesystem::file_size(path, ec));
        if (ec) r.total = 0;
        r.opened = true;
    }

    size_t chunk = runtime().settings().loadChunkBytes;
    // A chunk size of 0 means the whole file at once, or 1 MiB at a time when the size is unknown
    // or zero.
    if (chunk == 0) chunk = r.total > 0 ? r.total : 1 << 20;
    const size_t before = r.bytes.size();
    r.bytes.resize(before + chunk);
    r.in.read(r.bytes.data() + before, static_cast<std::streamsize>(chunk));
    const size_t got = static_cast<size_t>(r.in.gcount());
    // Trims the buffer to what arrived. A 2500 byte file in chunks of 1000 grows to 1000, 2000,
    // then 2500, where the last read stops at the end of the file.
    r.bytes.resize(before + got);
    if (r.in.bad()) {
        fail("PictureLoader: cannot read \"" + r.relativePath + "\"");
        return;
    }
    const bool atEnd = r.in.eof() || got == 0;
    // The file may have changed size since it was opened: report what is really there.
    if (atEnd || r.bytes.size() > r.total) r.total = std::max(r.total, r.bytes.size());
    if (atEnd) r.total = r.bytes.size();

    // An empty file gets no progress event and goes straight to finish().
    if (got > 0 && r.total > 0) {
        Event e;
        e.type = ev::progress;
        e.bytesLoaded = static_cast<double>(r.bytes.size());
        e.bytesTotal = static_cast<double>(r.total);
        dispatchIn(*this, e);
        if (r.owner != this) return;  // destroyed or restarted by a listener
    }
    if (atEnd || r.bytes.size() >= r.total) finish(r.bytes);
}

void PictureLoader::finish(const std::string& bytes) {
    // Hand the bytes over before the last event: a listener may load again or drop us.
    std::shared_ptr<Reading> done = std::move(reading_);
    done->owner = nullptr;
    std::string why;
    std::shared_ptr<BitmapData> picture = BitmapData::fromPng(bytes, &why);
    if (!picture) {
        // data_ and content_ are still empty here, as load() cleared them.
        dispatchError(*this, "PictureLoader: \"" + done->relativePath + "\" " + why);
        return;
    }
    data_ = picture;
    {
        DomainScope scope(domain());
        content_ = make<Bitmap>(data_);
    }
    Event e;
    e.type = ev::complete;
    e.bytesLoaded = e.bytesTotal = static_cast<double>(bytes.size());
    dispatchIn(*this, e);
}

void PictureLoader::fail(const std::string& why) {
    // Held locally so that reading_ is already empty when the error goes out, and a listener may
    // call load() at once.
    std::shared_ptr<Reading> done = std::move(reading_);
    if (done) done->owner = nullptr;
    dispatchError(*this, why);
}

void requestPolicyFile(const std::string& url) {
    // Only writes a trace line; the url is not opened.
    trace("policy file request: " + url + " (nothing to fetch here)");
}

}  // namespace rt
