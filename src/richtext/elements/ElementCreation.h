#pragma once

#include "richtext/elements/ElementMarkup.h"
#include "richtext/elements/RichElement.h"

/// Turns labelled text into sized elements that are not placed yet. Main thread only.
namespace Zeph::RichTextHelperExtension {

using Elements = std::vector<std::shared_ptr<RichElement>>;

/// Gives an object of that kind, normally from a pool.
using ObjectSource = Func<Engine::Ref<Engine::SceneObject>, RichTextComponentType>;

/// Is given each character of a link, with the link's parameter, text and callback name, to make it clickable.
using LinkAction = Action<std::shared_ptr<RichElement>, String, String, String>;

struct ElementOptions {
    ObjectSource Source;
    LinkAction OnLink;
    /// The height of a line break.
    float LineSpace = 0;
    /// Whether plain characters and images take pointer hits.
    bool IsRaycast = false;
};

/// In text order. A failure leaves the objects that were made before it where they are.
Elements ParseTextAndCreateElements(
    const String& text, const String& sizes, const String& hexColors, const ElementOptions& options);

} // namespace Zeph::RichTextHelperExtension
