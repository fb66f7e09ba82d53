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

    // Decodes PNG bytes; null when they are not a PNG.
    static std::shared_ptr<BitmapData> fromPng(const std::string& bytes);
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
