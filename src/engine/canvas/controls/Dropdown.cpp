/*
 * Keeps a chosen index within a list of texts and opens a copy of the template to change it. Show
 * copies the template, fills the copy, activates it, flips it if it reaches below the canvas, and
 * puts a transparent blocker under it. A click on an item or on the blocker leads to Hide, which
 * destroys both objects. Whether _list is set is what tells an open dropdown from a closed one.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/object/Instantiate.h"

namespace Zeph::Engine {
namespace {

// The blocker takes the order just below, 29999, so it covers the rest of the canvas but not the
// list.
constexpr int ListSortingOrder = 30000;

void LiftAboveAll(SceneObject& object, int order)
{
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    object.GetOrAddComponent<GraphicRaycaster>();
}

void AddHeight(RectTransform& rect, float height)
{
    rect.SetSizeDelta(rect.SizeDelta() + Vector2(0, height));
}

} // namespace

// An open list would still show the old texts, so it is closed first. The index is then clamped to
// the new options and the caption refreshed, without notification.
void Dropdown::SetOptions(const std::vector<String>& options)
{
    Hide();
    _options = options;
    SetValueWithoutNotify(_value);
}

// Compares after clamping: with three options and index 2 chosen, setting 9 gives 2 again and
// raises nothing.
void Dropdown::SetValue(int value)
{
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before)
        OnValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // With no options the upper limit is -1, and the outer max brings the result back to 0.
    // std::clamp doesn't allow limits in that order.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (_captionText)
        _captionText->SetText(_options.empty() ? String() : _options[_value]);
}

void Dropdown::SetCaptionText(const Ref<Text>& caption)
{
    _captionText = caption;
    SetValueWithoutNotify(_value);
}

void Dropdown::Show()
{
    const Ref<Canvas> canvas = Canvas::Enclosing(GetTransform());
    if (_list || !canvas || !IsInteractable())
        return;
    const Ref<Toggle> item = Template ? Template->GetSceneObject()->GetComponentInChildren<Toggle>(true) : nullptr;
    // The item can't be the template itself, and its parent must be a RectTransform, because
    // FillList resizes that parent and puts the copies in it.
    if (!item || item->GetRectTransform() == Template || !item->GetTransform()->Parent().As<RectTransform>())
        throw InvalidOperationError("A dropdown needs a template that holds an item with a toggle.");

    _list = Instantiate(Template->GetSceneObject(), Template->Parent());
    _list->SetName("Dropdown List");
    LiftAboveAll(*_list, ListSortingOrder);
    FillList();
    _list->SetActive(true);
    const Ref<RectTransform> root = canvas->RootCanvas()->GetRectTransform();
    KeepListOnCanvas(*root);
    CreateBlocker(root);
}

void Dropdown::Hide()
{
    // Both members are cleared before anything is destroyed, so a nested or repeated call finds
    // nothing left to do.
    for (const Ref<SceneObject>& object : {std::exchange(_list, nullptr), std::exchange(_blocker, nullptr)}) {
        if (object)
            Destroy(object);
    }
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (Accepts(data))
        Show();
}

void Dropdown::OnSubmit(BaseEventData&)
{
    Show();
}

void Dropdown::OnDisable()
{
    Hide();
    Selectable::OnDisable();
}

void Dropdown::FillList()
{
    const Ref<RectTransform> model = _list->GetComponentInChildren<Toggle>(true)->GetRectTransform();
    const Ref<RectTransform> content = model->Parent().As<RectTransform>();
    const Ref<RectTransform> list = _list->GetRectTransform();
    const float height = model->GetRect().Size().y;
    const float total = height * static_cast<float>(_options.size());
    // The list only ever shrinks. With items 20 high and a list of 150, three options bring it to
    // 60, while ten leave it at 150 around a content of 200. If the content is the list itself,
    // the next step sizes it.
    if (content != list)
        AddHeight(*list, std::min(0.0f, total - list->GetRect().Size().y));
    content->SetSizeWithCurrentAnchors(1, total);

    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        const Ref<SceneObject> item = Instantiate(model->GetSceneObject(), content);
        item->SetName("Item " + _options[i]);
        item->SetActive(true);
        const Ref<RectTransform> rect = item->GetRectTransform();
        rect->SetAnchorMin({model->AnchorMin().x, 1});
        rect->SetAnchorMax({model->AnchorMax().x, 1});
        rect->SetSizeWithCurrentAnchors(1, height);
        // Measured down from the parent's top edge, where both anchors lie. With a height of 20
        // and a pivot of 0.5, the first item is at -10 and the second at -30.
        rect->SetAnchoredPosition(
            {model->AnchoredPosition().x, height * (rect->Pivot().y - static_cast<float>(i + 1))});
        if (const Ref<Text> label = item->GetComponentInChildren<Text>(true))
            label->SetText(_options[i]);
        const Ref<Toggle> toggle = item->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(i == _value);
        // Ignores which way the toggle turned: picking the current option again closes the list,
        // and SetValue finds no change.
        toggle->OnValueChanged.AddListener([self = Ref<Dropdown>(this), i](bool) {
            self->Hide();
            self->SetValue(i);
        });
    }
    model->GetSceneObject()->SetActive(false);
}

// Needs the list's final height, so it runs after FillList.
void Dropdown::KeepListOnCanvas(const RectTransform& canvas) const
{
    const Ref<RectTransform> list = _list->GetRectTransform();
    if (RectUtility::BoundsIn(canvas, *list).Min().y >= canvas.GetRect().Min().y)
        return;
    // Mirrored about the middle of its parent, it opens upwards.
    const Vector2 min = list->AnchorMin();
    const Vector2 max = list->AnchorMax();
    // For example, anchors at 0, a pivot of 1 and a position of -2 become anchors at 1, a pivot of
    // 0 and a position of 2.
    list->SetAnchorMin({min.x, 1 - max.y});
    list->SetAnchorMax({max.x, 1 - min.y});
    list->SetPivot({list->Pivot().x, 1 - list->Pivot().y});
    list->SetAnchoredPosition(list->AnchoredPosition() * Vector2(1, -1));
}

void Dropdown::CreateBlocker(const Ref<Transform>& canvas)
{
    _blocker = RectUtility::CreateCover("Dropdown Blocker", canvas);
    LiftAboveAll(*_blocker, ListSortingOrder - 1);
    _blocker->AddComponent<Graphic>()->SetColor(Color::Clear());
    _blocker->AddComponent<Button>()->OnClick.AddListener([self = Ref<Dropdown>(this)] { self->Hide(); });
}

} // namespace Zeph::Engine
