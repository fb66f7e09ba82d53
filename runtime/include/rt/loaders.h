#pragma once
// Whole text files and PNG pictures by relative path, with progress, complete and ioError.
// Reading happens on the frames after load(); events come in the creator's domain. A loader
// destroyed mid-load does nothing more.
#include <memory>
#include <string>

#include "rt/bitmap.h"
#include "rt/event_dispatcher.h"

namespace rt {

class TextLoader : public EventDispatcher {
  public:
    // Throws std::invalid_argument when the load cannot start (an empty path). A path that
    // leaves the publish folder, or a file that cannot be read, is an ioError on a later frame.
    void load(const std::string& relativePath);
    const std::string& data() const { return data_; }

  private:
    void step(const std::string& relativePath);
    std::string data_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class PictureLoader : public EventDispatcher {
  public:
    PictureLoader() = default;
    ~PictureLoader() override;
    // Reads the file in chunks (one per frame, with progress), then decodes it: complete, or
    // ioError when it is missing, outside the publish folder, not a PNG or too large to decode
    // (BitmapData::kMaxPixels).
    void load(const std::string& relativePath);
    std::shared_ptr<const BitmapData> bitmapData() const { return data_; }
    // A Bitmap of the picture (null before complete).
    std::shared_ptr<Bitmap> content() const { return content_; }

  private:
    struct Reading;
    void step(Reading& reading);
    void finish(const std::string& bytes);
    void fail(const std::string& why);
    std::shared_ptr<const BitmapData> data_;
    std::shared_ptr<Bitmap> content_;
    std::shared_ptr<Reading> reading_;
};

// The policy-file request: nothing waits for it; it is traced and has no outcome.
void requestPolicyFile(const std::string& url);

}  // namespace rt
