#pragma once

#include "richtext/elements/ElementCreation.h"

namespace Zeph {

/// Only `LeftTop`, `LeftMiddle` and `Middle` place elements; with the others they stay where their pool had them.
enum class RichTextLayoutType {
    LeftTop = 1,
    LeftMiddle,
    LeftBottom,
    MiddleTop,
    Middle,
    MiddleBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    None,
};

/// Shows rich texts under a root rectangle. Main thread only.
namespace RichTextHelperExtension {

/// Shows a text and returns the height it needs. `text`, `sizes` and `hexColors` are lists separated by "|".
///
/// A text without labels goes into the root's own text component, and the root's children are destroyed. Otherwise
/// `callback` runs, to clear the text before, the root's pivot moves to its top-left corner, and each character and
/// image becomes an object from `func`. They shrink by up to nine units to fit the root's height.
float RTES(const Engine::Ref<Engine::SceneObject>& root, const String& text, const String& sizes,
    const String& hexColors, const Action<>& callback, const ObjectSource& func, const LinkAction& action,
    RichTextLayoutType layoutType, float lineSpace, bool isRaycast);

/// Offers each pooled child of `root` to `func`, and destroys those that it refuses and all others.
void Clear(const Engine::Ref<Engine::SceneObject>& root,
    const Func<bool, RichTextComponentType, Engine::Ref<Engine::SceneObject>>& func);

} // namespace RichTextHelperExtension
} // namespace Zeph
