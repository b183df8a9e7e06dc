/*
 * Awake labels each button and ties its click to the item of the same index; a click flips that
 * item and rewrites the label.
 */
#include "scene/behaviours/_ItemVisibleSetting.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/object/SceneObject.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

void _ItemVisibleSetting::Awake()
{
    // Surplus items are allowed and get no button, but a surplus button would index past the end
    // of _itemList.
    if (_itemList.size() < _buttonList.size())
        RejectSceneData(*this, "_itemList is shorter than _buttonList");
    for (size_t i = 0; i < _buttonList.size(); ++i) {
        // RefreshLabel rejects a missing button, so it has to run before the button is
        // dereferenced to add the listener.
        RefreshLabel(i);
        _buttonList[i]->OnClick.AddListener([self = Ref<_ItemVisibleSetting>(this), i] {
            if (self)
                self->Toggle(i);
        });
    }
}

SceneObject& _ItemVisibleSetting::Item(size_t index)
{
    return *Required(*this, _itemList[index], "an entry of _itemList");
}

void _ItemVisibleSetting::Toggle(size_t index)
{
    // The state in the hierarchy decides, not the item's own flag: an item under a hidden parent
    // counts as hidden, so a click sets it active and its label keeps the "! ".
    Item(index).SetActive(!Item(index).ActiveInHierarchy());
    RefreshLabel(index);
}

void _ItemVisibleSetting::RefreshLabel(size_t index)
{
    const Ref<Button>& button = Required(*this, _buttonList[index], "an entry of _buttonList");
    const Ref<Text> label = button->GetSceneObject()->GetComponentInChildren<Text>();
    if (!label)
        RejectSceneData(*this, "a button has no active Text");
    label->SetText((Item(index).ActiveInHierarchy() ? "" : "! ") + Item(index).Name());
}

} // namespace Zeph
