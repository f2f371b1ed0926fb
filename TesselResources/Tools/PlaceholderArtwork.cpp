// Draws the placeholder artwork of the image catalogue: one PNG per asset name, of a size that
// suits its use, a soft colour taken from the name and a simple mark, so that every image can be
// told apart on screen.
//
//   TesselPlaceholderArtwork <Images.keys> <Assets folder>

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

struct Size {
    int width;
    int height;
};

bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The first match wins, so the order counts: "logo_splash" must come before "logo", which it
// contains. Matching is case-sensitive, hence both spellings of some words. A name that matches
// nothing gets the 24 by 24 size.
Size sizeFor(std::string_view name) {
    if (has(name, "logo_splash")) return {240, 240};
    if (has(name, "logo")) return {160, 48};
    if (has(name, "background") || has(name, "Background") || has(name, "banner") || has(name, "header") ||
        has(name, "Header") || has(name, "bg-light"))
        return {375, 180};
    if (has(name, "empty") || has(name, "illustration") || has(name, "feed_welcome") || has(name, "intercepts") ||
        has(name, "permission") || has(name, "prompt") || has(name, "invitation") || has(name, "sharing") ||
        has(name, "visual_guides") || has(name, "emptyState"))
        return {200, 160};
    if (has(name, "placeholder")) return {has(name, "large") ? 320 : 120, has(name, "large") ? 240 : 120};
    if (has(name, "surround")) return {64, 64};
    if (has(name, "stars")) return {48, 24};
    return {24, 24};
}

// A 32-bit FNV-1a hash, written out so that a name keeps its colour from run to run, which
// std::hash does not promise. Unsigned arithmetic wraps, and the cast stops bytes above 127 from
// being sign-extended.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

bool draw(const std::string& name, const std::filesystem::path& file) {
    const Size size = sizeFor(name);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* cr = cairo_create(surface);
    const std::uint32_t hash = hashOf(name);
    // Each channel takes one byte of the hash and maps it to 0.55 to 0.95, which keeps the colour
    // light: 0 gives 0.55 and 255 gives 0.95.
    const double r = 0.55 + 0.4 * ((hash & 0xFF) / 255.0);
    const double g = 0.55 + 0.4 * (((hash >> 8) & 0xFF) / 255.0);
    const double b = 0.55 + 0.4 * (((hash >> 16) & 0xFF) / 255.0);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    // Based on the shorter side so that the disc fits: 375 by 180 gives a radius of 54.
    const double radius = 0.3 * (size.width < size.height ? size.width : size.height);
    cairo_arc(cr, size.width / 2.0, size.height / 2.0, radius, 0, 6.283185307179586);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
    cairo_set_line_width(cr, size.width >= 48 ? 3 : 1.5);
    // A stroke is centred on its path, so the inset of 1 keeps most of the border inside the
    // image.
    cairo_rectangle(cr, 1, 1, size.width - 2, size.height - 2);
    cairo_stroke(cr);
    cairo_destroy(cr);
    // An asset name may contain slashes; "a/b" needs the folder "a" before b.png can be written.
    std::filesystem::create_directories(file.parent_path());
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Images.keys> <Assets folder>\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    std::string line;
    int count = 0;
    while (std::getline(list, line)) {
        // Blank lines and lines starting with "#" are not asset names.
        if (line.empty() || line[0] == '#') continue;
        // The suffix is added to the text, so a name with a dot keeps all its parts. The first
        // failure ends the run with 1, and images already written stay.
        if (!draw(line, std::filesystem::path(argv[2]) / (line + ".png"))) {
            std::fprintf(stderr, "cannot write %s\n", line.c_str());
            return 1;
        }
        ++count;
    }
    std::printf("%d images\n", count);
    return 0;
}
