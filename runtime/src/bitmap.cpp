/*
 * Decodes PNG bytes into premultiplied ARGB32 pixels, rescales and samples them, and lets a
 * display object show them. The header is checked before cairo sees the bytes, and each cairo
 * result is copied into a BitmapData, so no cairo surface outlives the call that made it. Failures
 * come back as null, with a reason from the decoder if the caller asked for one.
 */
#include "rt/bitmap.h"

#include <cairo.h>

#include <cstring>

namespace rt {

namespace {

// Pictures larger than this on a side, or of more than kMaxPixels, are refused before decoding:
// a small file with a large header must not make us allocate gigabytes.
constexpr uint32_t kMaxSide = 8192;

// Holds a reference, so the string must outlive the decoding call.
struct PngReader {
    const std::string& bytes;
    size_t pos = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    // Subtracting cannot wrap: pos grows only by lengths that passed this test, so it never
    // exceeds the size. A truncated file ends here as a read error instead of a read past the end.
    if (r->bytes.size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

uint32_t bigEndian32(const std::string& s, size_t at) {
    // The cast matters where char is signed: a byte such as 0x90 would otherwise widen with its
    // upper bits set and spoil the other bytes. The bytes 00 00 01 2C give 300. The caller must
    // have checked that four bytes exist at `at`.
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// A copy of an ARGB32 surface's pixels; null when the surface is in error.
std::shared_ptr<BitmapData> fromSurface(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing; flushing makes the pixel memory current before it is
    // read.
    cairo_surface_flush(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    auto data = std::make_shared<BitmapData>();
    data->width = cairo_image_surface_get_width(surface);
    data->height = cairo_image_surface_get_height(surface);
    // Rows keep cairo's stride, which may exceed width * 4, so rows must be addressed by stride.
    data->stride = cairo_image_surface_get_stride(surface);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    if (!src) return nullptr;
    data->pixels.assign(src, src + size_t(data->stride) * data->height);
    return data;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::fromPng(const std::string& bytes, std::string* why) {
    // `why` may be null; the reason is then dropped and only the null result tells of the failure.
    auto refuse = [why](std::string reason) -> std::shared_ptr<BitmapData> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return refuse("is not a PNG picture");
    if (bytes.compare(12, 4, "IHDR") != 0) return refuse("is not a PNG picture");
    // The size check above covers these reads: 8 signature bytes, 4 of length, 4 of type, 13 of
    // IHDR data and 4 of checksum make 33.
    uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    if (w == 0 || h == 0) return refuse("is not a PNG picture");
    if (w > kMaxSide || h > kMaxSide || static_cast<long long>(w) * h > kMaxPixels)
        return refuse("is too large (" + std::to_string(w) + " x " + std::to_string(h) +
                      " pixels, more than " + std::to_string(kMaxPixels) + ")");

    PngReader reader{bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(readPng, &reader);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return refuse("is not a PNG picture");
    }
    // Whatever cairo decoded to (RGB24, A8, ...), keep premultiplied ARGB32.
    cairo_surface_t* argb = png;
    if (cairo_image_surface_get_format(png) != CAIRO_FORMAT_ARGB32) {
        argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(png),
                                          cairo_image_surface_get_height(png));
        cairo_t* cr = cairo_create(argb);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(png);
    }
    std::shared_ptr<BitmapData> data = fromSurface(argb);
    cairo_surface_destroy(argb);
    return data ? data : refuse("is not a PNG picture");
}

std::shared_ptr<BitmapData> BitmapData::scaled(int width, int height) const {
    // Zero sizes would give a scale of 0 or a division by zero below.
    if (width <= 0 || height <= 0 || this->width <= 0 || this->height <= 0) return nullptr;
    cairo_surface_t* from =
        cairo_image_surface_create_for_data(const_cast<uint8_t*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, this->width, this->height, stride);
    cairo_surface_t* to = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(to);
    cairo_scale(cr, double(width) / this->width, double(height) / this->height);
    // Filter and extend belong to the source pattern, which this call creates, so they can only be
    // set after it.
    cairo_set_source_surface(cr, from, 0, 0);
    // GOOD averages every source pixel when shrinking; the edges do not fade out.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(from);
    std::shared_ptr<BitmapData> data = fromSurface(to);
    cairo_surface_destroy(to);
    return data;
}

uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    uint32_t p;
    // memcpy reads the pixel in native byte order, as cairo stores it, without needing aligned
    // memory.
    std::memcpy(&p, pixels.data() + size_t(y) * stride + size_t(x) * 4, 4);
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    // Back from premultiplied to plain colour.
    auto un = [&](int shift) { return (((p >> shift) & 0xFF) * 255 + a / 2) / a; };
    return a << 24 | un(16) << 16 | un(8) << 8 | un(0);
}

void Bitmap::setData(std::shared_ptr<const BitmapData> d) {
    // Compares pointers, not pixels: an equal picture in another object still counts as a change.
    if (d == data_) return;
    // Called on both sides of the swap because contentBounds() follows data_: first the old
    // picture's box is in force, then the new one's.
    invalidate();
    data_ = std::move(d);
    invalidate();
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, double(data_->width), double(data_->height)};
}

// Pictures are hit over their whole box, transparent pixels included, like a drawn hit area.
bool Bitmap::hitContent(Point local) const {
    return contentBounds().contains(local.x, local.y);
}

}  // namespace rt
