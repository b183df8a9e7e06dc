/*
 * Makes the text types known by name to a Registry, and fonts known to the asset system. The
 * enumerations and Font go into the registry that is passed in. The font importer and the built-in
 * font's names go to AssetImporters and BuiltInAssets instead, which are not given the registry.
 */
#include "engine/text/Bindings.h"

#include "engine/assets/AssetImporters.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Bindings.h"
#include "engine/text/TextSettings.h"

namespace Zeph::Engine {

void RegisterTextBindings(Registry& registry)
{
    registry.Include(RegisterRenderBindings);
    // The registered names are separate strings, so renaming an enumerator in C++ does not change
    // them.
    registry.Enum<FontStyle>("Zeph.Engine.FontStyle")
        .Value("Normal", FontStyle::Normal)
        .Value("Bold", FontStyle::Bold)
        .Value("Italic", FontStyle::Italic)
        .Value("BoldAndItalic", FontStyle::BoldAndItalic);
    registry.Enum<TextAnchor>("Zeph.Engine.TextAnchor")
        .Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
    registry.Enum<HorizontalWrapMode>("Zeph.Engine.HorizontalWrapMode")
        .Value("Wrap", HorizontalWrapMode::Wrap)
        .Value("Overflow", HorizontalWrapMode::Overflow);
    registry.Enum<VerticalWrapMode>("Zeph.Engine.VerticalWrapMode")
        .Value("Truncate", VerticalWrapMode::Truncate)
        .Value("Overflow", VerticalWrapMode::Overflow);
    // Names both arguments, though `CreateFromSystemFont` ignores them and returns the built-in
    // font.
    registry.Object<Font, Asset>("Zeph.Engine.Font")
        .StaticProperty("BuiltIn", &Font::BuiltIn)
        .StaticMethod("CreateFromSystemFont", &Font::CreateFromSystemFont, {"name", "size"});

    // Both extensions use the constructor that puts the file's face ahead of the built-in ones and
    // throws for data that is no outline font.
    AssetImporters::Add<Font>({".ttf", ".otf"}, [](const AssetSource& source) { return New<Font>(source.Data()); });
    // Games ask for the built-in font by the second name.
    for (const char* name : {"DefaultFont", "Arial.ttf"})
        BuiltInAssets::Add(name, Font::BuiltIn);
}

} // namespace Zeph::Engine
