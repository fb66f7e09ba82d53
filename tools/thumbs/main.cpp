// tarnwick-thumbs: loads a level module headless, lets its title screen settle, and writes the
// middle 4:3 of the stage, scaled down, as the level's grid thumbnail.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "rt/testing/driver.h"

namespace {

// 232:174 is 4:3, the same shape as the crop in writeThumbnail, so both axes scale equally.
// Changing one number alone would stretch the picture.
constexpr int kThumbW = 232, kThumbH = 174;  // twice the icon's picture area

// Returns the exit code for a bad command line so that main can return the call directly; failures
// after the arguments are accepted use 1.
int usage() {
    std::fputs(
        "Usage: tarnwick-thumbs --publish DIR --module FILE --out PNG [--settle MS]\n"
        "  Renders the title screen of the level module FILE (inside DIR) to PNG.\n",
        stderr);
    return 2;
}

bool writeThumbnail(rt::Renderer& renderer, const std::filesystem::path& out) {
    const int w = renderer.width(), h = renderer.height();
    // Wraps the renderer's own pixels without copying, so the renderer must stay alive and
    // unchanged until the surface is destroyed. The const_cast only satisfies cairo's signature,
    // as the stage is used purely as a source.
    cairo_surface_t* stage =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(renderer.pixels()),
                                            CAIRO_FORMAT_ARGB32, w, h, renderer.stride());
    cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kThumbW, kThumbH);
    cairo_t* cr = cairo_create(thumb);
    // Keeps the full height and trims the sides. A 1280x720 stage gives cropW 960 and a scale of
    // 232/960 = 174/720, about 0.24; the shift is -160, so stage columns 160 to 1120 fill the
    // thumbnail.
    const double cropW = h * 4.0 / 3.0;
    cairo_scale(cr, kThumbW / cropW, double(kThumbH) / h);
    // Comes after the scale, so the offset is measured in stage pixels, not thumbnail pixels.
    cairo_translate(cr, -(w - cropW) / 2, 0);
    cairo_set_source_surface(cr, stage, 0, 0);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Writing beside the target and then renaming means a PNG that fails partway never replaces an
    // existing thumbnail.
    const std::filesystem::path tmp = out.string() + ".tmp";
    const bool ok = cairo_surface_write_to_png(thumb, tmp.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(thumb);
    cairo_surface_destroy(stage);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, out, ec);
    if (!ok || ec) std::filesystem::remove(tmp, ec);
    return ok && !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path publish, out;
    std::string module;
    double settleMs = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a trailing name without one is a usage error.
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--publish")
            publish = value;
        else if (arg == "--module")
            module = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--settle")
            settleMs = std::atof(value);
        else
            return usage();
    }
    if (publish.empty() || module.empty() || out.empty()) return usage();
    try {
        rt::testing::Driver driver({.publishDir = publish});
        driver.load(module);
        driver.advance(settleMs);
        driver.renderer().renderAll(driver.stage());
        std::error_code ec;
        // The result is not checked: a bare "a.png" has an empty parent path, and the write goes
        // ahead regardless.
        std::filesystem::create_directories(out.parent_path(), ec);
        if (!writeThumbnail(driver.renderer(), out)) {
            std::fprintf(stderr, "tarnwick-thumbs: cannot write %s\n", out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnwick-thumbs: %s: %s\n", module.c_str(), e.what());
        return 1;
    }
    return 0;
}
