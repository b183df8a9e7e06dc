#include "engine/text/SystemFaces.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/host/Log.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Zeph::Engine {
namespace {

/// A font file and the face of it that is used.
struct SystemFace {
    Bytes File;
    std::unique_ptr<FontFace> Face;
};

template <class T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Destroy(object); })>;

/// The file and face index of the best scalable, uncoloured font that has the code point.
std::optional<std::pair<String, int>> FindFont(char32_t codePoint)
{
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), codePoint);
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern* font = fonts->fonts[i];
        FcCharSet* has = nullptr;
        FcBool scalable = FcFalse;
        FcBool colour = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codePoint) ||
            FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        return std::pair(String(reinterpret_cast<const char*>(file)), index);
    }
    return std::nullopt;
}

/// The faces opened so far, in the order they were first needed.
std::vector<FontFace*> openedFaces;

FontFace* Open(const std::pair<String, int>& font)
{
    static std::map<std::pair<String, int>, SystemFace> opened;
    const auto [entry, isNew] = opened.try_emplace(font);
    if (isNew) {
        try {
            entry->second.File = File::ReadAllBytes(font.first);
            entry->second.Face = std::make_unique<FontFace>(entry->second.File, font.second);
            openedFaces.push_back(entry->second.Face.get());
        } catch (const Error& error) {
            // Asked again for every character it has, it would fail again.
            Log::Warning("The system font " + font.first + " is not used: " + error.Message());
        }
    }
    return entry->second.Face.get();
}

} // namespace

FontFace* SystemFaceFor(char32_t codePoint)
{
    // Its configuration goes at exit, so that a leak checker sees nothing left of it.
    static const bool ready = FcInit() == FcTrue && std::atexit(FcFini) == 0;
    static std::unordered_map<char32_t, FontFace*> faces;
    if (!ready)
        return nullptr;
    const auto [entry, isNew] = faces.try_emplace(codePoint);
    if (isNew) {
        // The other letters of a script are mostly in the face that had the first.
        for (FontFace* face : openedFaces) {
            if (face->Has(codePoint))
                return entry->second = face;
        }
        const std::optional<std::pair<String, int>> font = FindFont(codePoint);
        entry->second = font ? Open(*font) : nullptr;
        // The face has the character by its own table too, which a font's coverage list may overstate.
        if (entry->second && !entry->second->Has(codePoint))
            entry->second = nullptr;
    }
    return entry->second;
}

} // namespace Zeph::Engine
