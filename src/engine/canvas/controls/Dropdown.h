#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/graphics/Text.h"

namespace Zeph::Engine {

/// Chooses one of several texts from a list that opens over everything else. A click outside closes the list.
///
/// The list is a copy of `Template`, an inactive descendant that holds one item: an object with a toggle and, on it or
/// below it, a text. The item's parent is made as high as all the items, and a template that is higher shrinks.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    const std::vector<String>& Options() const { return _options; }
    void SetOptions(const std::vector<String>& options);

    /// The chosen option's index; 0 when there are none.
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    /// Shows the chosen option.
    Ref<Text> CaptionText() const { return _captionText; }
    void SetCaptionText(const Ref<Text>& caption);

    bool IsExpanded() const { return static_cast<bool>(_list); }

    /// Throws an invalid-operation error when the template or its item is missing.
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData&) override { Hide(); }

    Ref<RectTransform> Template;
    Event<int> OnValueChanged;

protected:
    void OnDisable() override;

private:
    void FillList();
    void KeepListOnCanvas(const RectTransform& canvas) const;
    void CreateBlocker(const Ref<Transform>& canvas);

    std::vector<String> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

} // namespace Zeph::Engine
