#include "base/Error.h"
#include "richtext/elements/ElementMarkup.h"

#include <cstdlib>

using namespace Zeph;
using namespace Zeph::RichTextHelperExtension;

/// The pieces of a segment make up the whole of it, and every label has its value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        for (const Segment& segment :
            CutSegments(std::string_view(reinterpret_cast<const char*>(data), size), "9", "")) {
            String joined;
            for (const Piece& piece : CutPieces(segment.Text)) {
                joined += piece.Text;
                if (!piece.Type.empty() && GetSpecificValueFromLabel(piece.Text, piece.Type).IsEmpty())
                    std::abort();
                if (piece.Type == RichTextContentType::Img)
                    GetImageSize(piece.Text);
            }
            if (joined != segment.Text)
                std::abort();
        }
    } catch (const Error&) { // Refusing a malformed size is the right answer.
    }
    return 0;
}
