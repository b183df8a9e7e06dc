/*
 * Replaces the spaces at creation and again whenever the text's vertices are dirtied, which covers
 * later changes of the text.
 */
#include "ui/effects/NonBreakingSpaceTextComponent.h"

#include "i18n/text/ZPText.h"

namespace Zeph {

using namespace Engine;

void NonBreakingSpaceTextComponent::Awake()
{
    const Ref<ZPText> text = GetComponent<ZPText>();
    // The test for a space ends the recursion when `SetText` dirties the vertices again.
    const auto replaceSpaces = [text] {
        if (text->GetText().Contains(' '))
            text->SetText(text->GetText().Replace(' ', no_breaking_space));
    };
    text->VerticesDirtied += replaceSpaces;
    // The text may have been enabled first.
    replaceSpaces();
}

} // namespace Zeph
