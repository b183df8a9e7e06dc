#pragma once

#include "engine/canvas/editing/CaretGraphic.h"
#include "engine/canvas/graphics/Text.h"

namespace Zeph::Engine {

/// The visible side of an input field: which part of its text the label shows, and the caret and selection on it.
class InputFieldView {
public:
    struct Content {
        String Text;
        int Anchor = 0;
        int Caret = 0;
        bool MultiLine = false;
        bool Focused = false;
        Color SelectionColor;
    };

    /// Scrolls as little as keeps the caret in view, or without the focus back to the start.
    void Show(const Ref<Text>& label, const Content& content);

    /// Whether the label has the size and scale that it had at the last `Show`.
    bool StillFits(const Text& label) const;

    void Blink() const;
    void HideCaret() const;

    /// The position in the text nearest to a screen point; one beyond what is shown when the point is outside.
    int PositionAt(Vector2 screenPoint, const Ref<Camera>& camera) const;

    /// The position above (-1) or below (1) another; the text's start or end when there is no such line.
    int PositionOnLineBeside(int position, int direction) const;

    Rect CaretOnScreen() const;

private:
    void ScrollAlongLine(int caret);
    void ScrollByLines(int caret);
    void ShowCaret(const Content& content);

    /// In the label's space, from one shown position to another on the same line.
    Rect RectBetween(int from, int to) const;

    Ref<Text> _label;
    Ref<CaretGraphic> _caret;
    /// The layouts of the whole text and of the shown part, which runs from `_start` to `_end`.
    TextGenerator _whole;
    TextGenerator _shown;
    int _start = 0;
    int _end = 0;
    Vector2 _size{0.0f};
    float _pixelsPerUnit = 1;
    Rect _caretRect;
    float _blinkStart = 0;
};

} // namespace Zeph::Engine
