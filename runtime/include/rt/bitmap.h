#pragma once
// A decoded picture and the display object that shows it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display_object.h"

namespace rt {

// Premultiplied ARGB32 pixels (cairo's format), row by row.
struct BitmapData {
    int width = 0, height = 0, stride = 0;
    std::vector<uint8_t> pixels;

    // The most pixels a picture may have (16 MB decoded): larger ones are refused from their
    // header, before anything is decoded.
    static constexpr long long kMaxPixels = 2048LL * 2048;

    // Decodes PNG bytes; null when they are not a PNG or too large, with the reason in `why`
    // ("is not a PNG picture", "is too large (...)").
    static std::shared_ptr<BitmapData> fromPng(const std::string& bytes,
                                               std::string* why = nullptr);
    // A smoothly scaled copy of width x height pixels; null unless both are positive.
    std::shared_ptr<BitmapData> scaled(int width, int height) const;
    uint32_t pixel(int x, int y) const;  // ARGB
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr) : data_(std::move(data)) {}
    const std::shared_ptr<const BitmapData>& data() const { return data_; }
    void setData(std::shared_ptr<const BitmapData> d);
    bool smoothing = true;

    Rect contentBounds() const override;
    bool hitContent(Point local) const override;

  private:
    std::shared_ptr<const BitmapData> data_;
};

}  // namespace rt
