#include "engine/canvas/editing/CaretGraphic.h"

namespace Zeph::Engine {

void CaretGraphic::Show(const Rect& caret, std::vector<Rect> selection, Color selectionColor)
{
    _caret = caret;
    _selection = std::move(selection);
    _selectionColor = selectionColor;
    SetVerticesDirty();
}

void CaretGraphic::SetCaretVisible(bool visible)
{
    if (Assign(_caretVisible, visible))
        SetVerticesDirty();
}

void CaretGraphic::OnPopulateMesh(MeshBuilder& mesh)
{
    mesh.Clear();
    for (const Rect& rect : _selection)
        mesh.AddRect(rect, _selectionColor);
    if (_caretVisible)
        mesh.AddRect(_caret, GetColor());
}

} // namespace Zeph::Engine
