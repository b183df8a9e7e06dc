#include "engine/text/BuiltInFaces.h"

// The font files are part of the program so that an error dialog can be read even when no content loads.
#define ZEPH_EMBED_FILE(name, path)                                                                                    \
    asm(".pushsection .rodata\n.balign 16\n" #name "Begin:\n.incbin \"" path "\"\n" #name "End:\n.popsection");        \
    extern "C" __attribute__((visibility("hidden"))) const uint8_t name##Begin[], name##End[]

ZEPH_EMBED_FILE(ZephAlphabetFont, ZEPH_ALPHABET_FONT);
ZEPH_EMBED_FILE(ZephIdeographFont, ZEPH_IDEOGRAPH_FONT);

namespace Zeph::Engine {

std::span<FontFace> BuiltInFaces()
{
    static FontFace faces[] = {FontFace({ZephAlphabetFontBegin, ZephAlphabetFontEnd}),
        FontFace({ZephIdeographFontBegin, ZephIdeographFontEnd})};
    return faces;
}

} // namespace Zeph::Engine
