#pragma once
// Reads a PNG with cairo and reports its size, or nothing when it does not decode.
#include <cairo.h>

#include <filesystem>
#include <optional>

namespace art_test {

struct PngSize {
    int width, height;
};

inline std::optional<PngSize> readPng(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    std::optional<PngSize> size;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
        size = PngSize{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    cairo_surface_destroy(surface);
    return size;
}

}  // namespace art_test
