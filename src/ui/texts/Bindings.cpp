/*
 * Enters four text components in the registry under fixed names, together with the members that
 * can be reached by name and the parameter names of their methods.
 */
#include "ui/texts/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/reflect/Registry.h"
#include "ui/texts/FlagText.h"
#include "ui/texts/SubTitle.h"
#include "ui/texts/Text4Coord.h"
#include "ui/texts/TextSpace.h"

namespace Zeph {

using namespace Engine;

void RegisterTextWidgetBindings(Registry& registry)
{
    // The components below build on canvas types such as Text and MeshEffect, so the canvas
    // bindings come in first.
    registry.Include(RegisterCanvasBindings);

    registry.Component<Text4Coord, Text>("Text4Coord")
        .Saved("m_CoordColor", &Text4Coord::CoordColor)
        .Field("_CoordCallback", &Text4Coord::_CoordCallback)
        .Method("GetOutputText", &Text4Coord::GetOutputText, {"text"});
    registry.Component<TextSpace, MeshEffect>("TextSpace").SavedAndBound("_textSpacing", &TextSpace::_textSpacing);
    registry.Component<SubTitle>("SubTitle")
        .Saved("_text", &SubTitle::Label)
        .Saved("_interval", &SubTitle::Interval)
        .Method("SetLines", &SubTitle::SetLines, {"lines", "maxTime", "waitTime"});
    // Both entries write through the setter, so a text object that is live at that moment gets the
    // new string too.
    registry.Component<FlagText>("FlagText")
        .Saved("_textStr", &FlagText::TextStr, &FlagText::SetTextStr)
        .Property("TextStr", &FlagText::TextStr, &FlagText::SetTextStr);
}

} // namespace Zeph
