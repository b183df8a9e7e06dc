#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/canvas/graphics/Image.h"

namespace Zeph::Testing {

/// A child whose rectangle is `area`, measured from its parent's bottom-left corner.
Engine::Ref<Engine::RectTransform> AddRect(const Engine::Ref<Engine::Component>& parent, Engine::Rect area);

/// The same with components. Returns the last of them.
template <class... Components>
auto Add(const Engine::Ref<Engine::Component>& parent, Engine::Rect area)
{
    const Engine::Ref<Engine::SceneObject> object = AddRect(parent, area)->GetSceneObject();
    return (object->AddComponent<Components>(), ...);
}

template <class T>
Engine::Ref<T> Attach(const Engine::Ref<Engine::Component>& sibling)
{
    return sibling->GetSceneObject()->AddComponent<T>();
}

Engine::Ref<Engine::Image> AddPanel(
    const Engine::Ref<Engine::Component>& parent, Engine::Rect area, Engine::Color color);

/// A white input field with a black label of size 20.
template <class Field = Engine::InputField>
Engine::Ref<Field> AddField(const Engine::Ref<Engine::Component>& parent, Engine::Rect area)
{
    const Engine::Ref<Field> field = Add<Engine::Image, Field>(parent, area);
    const auto label = Add<Engine::Text>(field, {5, 2, area.width - 10, area.height - 4});
    label->SetFontSize(20);
    label->SetColor(Engine::Color::Black());
    field->SetTextComponent(label);
    return field;
}

/// Where a component's rectangle lies, measured from its parent's bottom-left corner.
Engine::Rect AreaOf(const Engine::Ref<Engine::Component>& component);

/// An overlay canvas with a raycaster, and an event system if there is none yet. One unit is one pixel.
Engine::Ref<Engine::Canvas> CreateStage();

} // namespace Zeph::Testing

namespace Zeph::Engine {

void PrintTo(const Rect& rect, std::ostream* stream);

} // namespace Zeph::Engine
