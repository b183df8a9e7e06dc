#pragma once

#include "engine/object/SceneObject.h"

#include <climits>

namespace Zeph::Engine {
class InputField;
class SpriteRenderer;
class Toggle;
} // namespace Zeph::Engine

/// Shortcuts for toggles, input fields, gray states and texts. Main thread only, the last two aside.
namespace Zeph::UguiExtension {

using Engine::Ref;

void SetActive(const Ref<Engine::Toggle>& toggle, bool active);
void SetAnchorPosY(const Ref<Engine::Toggle>& toggle, float y);
void AddAnchorPosY(const Ref<Engine::Toggle>& toggle, float y);

/// Of the toggle's child "Label".
void SetText(const Ref<Engine::Toggle>& toggle, const String& text);

/// Replaces the label's characters from `startIndex` to `endIndex`, both included.
void ReplaceText(const Ref<Engine::Toggle>& toggle, const String& text, int startIndex = 0, int endIndex = INT_MAX);

void SetPlaceholderText(const Ref<Engine::InputField>& input, const String& placeholder = {});

/// Grays the images below an object, but not its own.
void SetGameObjectGray(const Ref<Engine::SceneObject>& gameobject);

/// `range` is the saturation that is left.
void SetGray(const Ref<Engine::SpriteRenderer>& spr, bool isGray, float range = 0);

/// The translation, or `content` itself when that is empty.
String GetLocalization(const String& content);

inline bool IsEmpty(const String& content)
{
    return content.IsEmpty();
}

} // namespace Zeph::UguiExtension
