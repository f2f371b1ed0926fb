#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace UIKit::detail {

// One face of a font file, loaded with FreeType: its names, weight and vertical metrics, a
// HarfBuzz font for shaping and a Cairo font face for drawing. Immutable once loaded; shared by
// every UIFont that uses it, so unregistering the file never invalidates a font in use.
class FontFace {
public:
    // Every face FreeType finds in the file's bytes; empty when it cannot read them as a font.
    static std::vector<std::shared_ptr<const FontFace>> load(std::shared_ptr<const std::vector<unsigned char>> bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& familyName() const { return familyName_; }
    const std::string& postScriptName() const { return postScriptName_; }
    int weightClass() const { return weightClass_; }
    int widthClass() const { return widthClass_; }
    bool isItalic() const { return italic_; }

    // In font units; the descender is negative.
    double unitsPerEm() const { return unitsPerEm_; }
    double ascender() const { return ascender_; }
    double descender() const { return descender_; }
    double lineGap() const { return lineGap_; }

    // Scaled to font units (positions and advances come back in font units), immutable, so any
    // thread may shape with it.
    hb_font_t* shapingFont() const { return shapingFont_; }
    // Null when Cairo could not make one; drawing then draws no glyphs.
    cairo_font_face_t* cairoFace() const { return cairoFace_; }

    struct Loaded;
    explicit FontFace(Loaded&& loaded);

private:
    std::string familyName_;
    std::string postScriptName_;
    int weightClass_ = 400;
    int widthClass_ = 5;
    bool italic_ = false;
    double unitsPerEm_ = 1000;
    double ascender_ = 0;
    double descender_ = 0;
    double lineGap_ = 0;
    hb_font_t* shapingFont_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

} // namespace UIKit::detail
