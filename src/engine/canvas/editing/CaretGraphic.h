#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"

namespace Zeph::Engine {

/// An input field's caret and selection, drawn over its label.
class CaretGraphic final : public MaskableGraphic {
public:
    CaretGraphic() { RaycastTarget = false; }

    void Show(const Rect& caret, std::vector<Rect> selection, Color selectionColor);
    void SetCaretVisible(bool visible);

    bool SnapsToPixels() const override { return true; }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Rect _caret;
    std::vector<Rect> _selection;
    Color _selectionColor;
    bool _caretVisible = true;
};

} // namespace Zeph::Engine
