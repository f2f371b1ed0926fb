/*
 * Turns the bytes of a font file into FontFace objects, one for each scalable face. For each face
 * index, load opens the face with FreeType, copies its names, weight and metrics into a Loaded,
 * and builds a HarfBuzz font and a Cairo face beside them. The constructor takes over those two
 * handles and the destructor drops them. The file's bytes are never copied: FreeType and HarfBuzz
 * read them in place, so each side holds its own shared_ptr to them for as long as it may read.
 */
#include "Platform/UIKit/Fonts/Detail/FontFace.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <utility>

namespace UIKit::detail {

namespace {

// The FreeType objects behind one face. Each face has its own library, so freeing a face needs
// no lock shared with other faces; Cairo owns this once it has a font face (it may keep the face
// in its caches after we let go).
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::shared_ptr<const std::vector<unsigned char>> bytes;

    // The face goes first, because FT_Done_FreeType also destroys the faces still open in the
    // library. The bytes member is released after this body, so the memory outlasts the face that
    // reads it.
    ~FreeTypeFace() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

void destroyFreeTypeFace(void* data) { delete static_cast<FreeTypeFace*>(data); }

void releaseBytes(void* data) { delete static_cast<std::shared_ptr<const std::vector<unsigned char>>*>(data); }

// Cairo tells user data apart by the address of the key, so the one static object is what matters
// and its contents are not used.
cairo_user_data_key_t& freeTypeFaceKey() {
    static cairo_user_data_key_t key;
    return key;
}

std::unique_ptr<FreeTypeFace> openFace(const std::shared_ptr<const std::vector<unsigned char>>& bytes, FT_Long index) {
    auto ft = std::make_unique<FreeTypeFace>();
    // FT_New_Memory_Face does not copy the buffer, so the owner of the face must hold the bytes
    // too.
    ft->bytes = bytes;
    if (FT_Init_FreeType(&ft->library) != 0) {
        // Cleared so that the destructor, which runs on this return, does not free a library that
        // was never set up.
        ft->library = nullptr;
        return nullptr;
    }
    if (FT_New_Memory_Face(ft->library, bytes->data(), static_cast<FT_Long>(bytes->size()), index, &ft->face) != 0) {
        ft->face = nullptr;
        return nullptr;
    }
    return ft;
}

} // namespace

// Carries the values from load to the constructor. The two handles are raw pointers that this
// struct does not free; the FontFace built from it takes them over. The defaults 400 and 5 are
// regular weight and normal width on the OS/2 scale.
struct FontFace::Loaded {
    std::string familyName;
    std::string postScriptName;
    int weightClass = 400;
    int widthClass = 5;
    bool italic = false;
    double unitsPerEm = 1000;
    double ascender = 0;
    double descender = 0;
    double lineGap = 0;
    hb_font_t* shapingFont = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
};

FontFace::FontFace(Loaded&& loaded)
    : familyName_(std::move(loaded.familyName)), postScriptName_(std::move(loaded.postScriptName)),
      weightClass_(loaded.weightClass), widthClass_(loaded.widthClass),
      italic_(loaded.italic), unitsPerEm_(loaded.unitsPerEm), ascender_(loaded.ascender),
      descender_(loaded.descender), lineGap_(loaded.lineGap), shapingFont_(loaded.shapingFont),
      cairoFace_(loaded.cairoFace) {}

FontFace::~FontFace() {
    // HarfBuzz reads bytes that its blob keeps alive itself; Cairo frees the FreeType face when it
    // drops its last reference.
    if (shapingFont_ != nullptr) hb_font_destroy(shapingFont_);
    if (cairoFace_ != nullptr) cairo_font_face_destroy(cairoFace_);
}

std::vector<std::shared_ptr<const FontFace>> FontFace::load(std::shared_ptr<const std::vector<unsigned char>> bytes) {
    std::vector<std::shared_ptr<const FontFace>> faces;
    if (!bytes || bytes->empty()) return faces;

    // The real count is known only once a face is open, so 1 lets index 0 be tried. For a
    // collection of three faces the first pass raises the count to 3, and indices 1 and 2 follow.
    FT_Long faceCount = 1;
    for (FT_Long index = 0; index < faceCount; ++index) {
        std::unique_ptr<FreeTypeFace> ft = openFace(bytes, index);
        // A failure ends the loop but keeps the faces gathered so far; at index 0 the result is
        // empty.
        if (!ft) break;
        FT_Face face = ft->face;
        faceCount = face->num_faces;
        // Bitmap-only faces have no outlines to scale. A zero em size is refused because UIFont
        // divides by it.
        if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) continue;

        Loaded loaded;
        loaded.familyName = face->family_name != nullptr ? face->family_name : "";
        const char* postScriptName = FT_Get_Postscript_Name(face);
        loaded.postScriptName = postScriptName != nullptr ? postScriptName : loaded.familyName;
        loaded.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // FreeType marks a missing OS/2 table with version 0xFFFF. Without a usable weight the
        // bold style flag decides between 700 and 400, and the width stays 5.
        if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass != 0) {
            loaded.weightClass = os2->usWeightClass;
            loaded.widthClass = os2->usWidthClass != 0 ? os2->usWidthClass : 5;
        } else {
            loaded.weightClass = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? 700 : 400;
        }
        // The horizontal header's metrics, as the platform's text engine reads them.
        loaded.unitsPerEm = face->units_per_EM;
        loaded.ascender = face->ascender;
        loaded.descender = face->descender;
        // FreeType's height is the distance between baselines, so what remains after ascent and
        // descent is the gap. With ascender 1900, descender -500 and height 2500 it is 2500 - 2400
        // = 100; a height below 2400 would give a negative gap, which becomes 0.
        loaded.lineGap = face->height - (face->ascender - face->descender);
        if (loaded.lineGap < 0) loaded.lineGap = 0;

        // A heap copy of the shared_ptr serves as the blob's user data; releaseBytes deletes it
        // when the blob's last reference goes.
        auto* blobBytes = new std::shared_ptr<const std::vector<unsigned char>>(bytes);
        hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes->data()),
                                         static_cast<unsigned>(bytes->size()), HB_MEMORY_MODE_READONLY, blobBytes,
                                         releaseBytes);
        hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(index));
        // The face holds its own reference to the blob, and the font to the face, so the local
        // references can go at once. Destroying the font later releases the whole chain.
        hb_blob_destroy(blob);
        loaded.shapingFont = hb_font_create(shapingFace);
        hb_face_destroy(shapingFace);
        hb_ot_font_set_funcs(loaded.shapingFont);
        hb_font_set_scale(loaded.shapingFont, face->units_per_EM, face->units_per_EM);
        // Comes last because HarfBuzz ignores setters on an immutable font.
        hb_font_make_immutable(loaded.shapingFont);

        cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        // Ownership passes to Cairo only once it has accepted the destroy callback, and release()
        // then stops ft from freeing the face a second time. Otherwise ft still owns it and frees
        // it at the end of the pass, after the Cairo face is destroyed. The font is added either
        // way, since shaping does not need Cairo.
        if (cairo_font_face_status(cairoFace) == CAIRO_STATUS_SUCCESS &&
            cairo_font_face_set_user_data(cairoFace, &freeTypeFaceKey(), ft.get(), destroyFreeTypeFace) ==
                CAIRO_STATUS_SUCCESS) {
            ft.release();
            loaded.cairoFace = cairoFace;
        } else {
            cairo_font_face_destroy(cairoFace);
        }
        faces.push_back(std::make_shared<const FontFace>(std::move(loaded)));
    }
    return faces;
}

} // namespace UIKit::detail
