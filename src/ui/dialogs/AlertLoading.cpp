#include "ui/dialogs/AlertLoading.h"

#include "engine/canvas/Canvas.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

namespace {

/// How much of the canvas's height, in its own units, the box may not grow into.
constexpr float ScreenMargin = 200;

} // namespace

void AlertLoading::SetText(const String& text)
{
    _alertText->SetText(text);
    // The text hangs in the box, so it grows with the box; one that does not hang in it grows by itself.
    const Ref<RectTransform> textRect = _alertText->GetRectTransform();
    const Ref<RectTransform> box =
        textRect->Parent() ? textRect->Parent()->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
    const float missing = _alertText->PreferredHeight() - textRect->Size().y;
    const Ref<Canvas> canvas = Canvas::Enclosing(GetTransform());
    if (missing <= 0 || !box || !canvas)
        return;
    const float tallest = canvas->RootCanvas()->GetRectTransform()->Size().y - ScreenMargin;
    const float grow = std::min(missing, tallest - box->Size().y);
    if (grow <= 0)
        return;
    box->SetSizeDelta(box->SizeDelta() + Vector2(0, grow));
    if (textRect->AnchorMin().y == textRect->AnchorMax().y)
        textRect->SetSizeDelta(textRect->SizeDelta() + Vector2(0, grow));
}

} // namespace Zeph
