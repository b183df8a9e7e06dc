#include "engine/canvas/editing/InputFieldView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectUtility.h"
#include "engine/host/Time.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidth = 1.5f;

int LineOf(const TextGenerator& layout, int position)
{
    int line = static_cast<int>(layout.Lines().size()) - 1;
    while (line > 0 && layout.Lines()[line].StartIndex > position)
        --line;
    return line;
}

/// The last position at which the caret still stands on a line.
int LastOnLine(const TextGenerator& layout, int line)
{
    const bool last = line + 1 == static_cast<int>(layout.Lines().size());
    return last ? layout.CharacterCount() : layout.Lines()[line + 1].StartIndex - 1;
}

int NearestOnLine(const TextGenerator& layout, int line, float x)
{
    int position = layout.Lines()[line].StartIndex;
    while (position < LastOnLine(layout, line) &&
        layout.Characters()[position].Cursor.x + layout.Characters()[position].Advance / 2 < x)
        ++position;
    return position;
}

} // namespace

void InputFieldView::Show(const Ref<Text>& label, const Content& content)
{
    _label = label;
    _size = label->GetRect().Size();
    _pixelsPerUnit = label->PixelsPerUnit();
    label->SetHorizontalOverflow(content.MultiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    TextSettings settings = label->GetGenerationSettings(_size);
    settings.VerticalOverflow = VerticalWrapMode::Overflow;
    _whole.Populate(content.Text, settings);

    const int caret = content.Focused ? content.Caret : 0;
    _start = std::min(_start, caret);
    if (content.MultiLine)
        ScrollByLines(caret);
    else
        ScrollAlongLine(caret);
    const String part = content.Text.Substring(_start, _end - _start);
    _shown.Populate(part, settings);
    label->SetText(part);
    if (content.Focused)
        ShowCaret(content);
    else
        HideCaret();
}

bool InputFieldView::StillFits(const Text& label) const
{
    return label.GetRect().Size() == _size && label.PixelsPerUnit() == _pixelsPerUnit;
}

void InputFieldView::Blink() const
{
    if (_caret)
        _caret->SetCaretVisible(std::fmod(Time::UnscaledNow() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2);
}

void InputFieldView::HideCaret() const
{
    if (_caret)
        _caret->SetEnabled(false);
}

int InputFieldView::PositionAt(Vector2 screenPoint, const Ref<Camera>& camera) const
{
    const std::optional<Vector2> local =
        _label ? RectUtility::ScreenToLocal(*_label->GetRectTransform(), screenPoint, camera) : std::nullopt;
    if (!local)
        return _end;
    const Vector2 point = *local * _pixelsPerUnit;
    int line = 0;
    while (line + 1 < static_cast<int>(_shown.Lines().size()) && point.y < _shown.Lines()[line + 1].Top)
        ++line;
    const int position = _start + NearestOnLine(_shown, line, point.x);
    if (_label->GetRect().Contains(*local))
        return position;
    return position - (position == _start) + (position == _end);
}

int InputFieldView::PositionOnLineBeside(int position, int direction) const
{
    if (!_label || position > _whole.CharacterCount())
        return position;
    const int line = LineOf(_whole, position) + direction;
    if (line < 0 || line >= static_cast<int>(_whole.Lines().size()))
        return line < 0 ? 0 : _whole.CharacterCount();
    return NearestOnLine(_whole, line, _whole.Characters()[position].Cursor.x);
}

Rect InputFieldView::CaretOnScreen() const
{
    const Ref<Canvas> canvas = _label ? _label->GetCanvas() : nullptr;
    if (!canvas)
        return {};
    const RectTransform& rect = *_label->GetRectTransform();
    return Rect::FromMinMax(RectUtility::LocalToScreen(rect, _caretRect.Min(), canvas->EventCamera()),
        RectUtility::LocalToScreen(rect, _caretRect.Max(), canvas->EventCamera()));
}

void InputFieldView::ScrollAlongLine(int caret)
{
    const auto fits = [&](int from, int to) {
        return _whole.Characters()[to].Cursor.x - _whole.Characters()[from].Cursor.x <= _size.x * _pixelsPerUnit;
    };
    while (_start < caret && !fits(_start, caret))
        ++_start;
    _end = caret;
    while (_end < _whole.CharacterCount() && fits(_start, _end + 1))
        ++_end;
    while (_start > 0 && fits(_start - 1, _end))
        --_start;
}

void InputFieldView::ScrollByLines(int caret)
{
    const std::vector<TextGenerator::Line>& lines = _whole.Lines();
    const auto fits = [&](int from, int to) {
        return lines[from].Top - lines[to].Top + lines[to].Height <= _size.y * _pixelsPerUnit;
    };
    int first = LineOf(_whole, _start);
    int last = LineOf(_whole, caret);
    while (first < last && !fits(first, last))
        ++first;
    while (last + 1 < static_cast<int>(lines.size()) && fits(first, last + 1))
        ++last;
    while (first > 0 && fits(first - 1, last))
        --first;
    _start = lines[first].StartIndex;
    _end = LastOnLine(_whole, last);
    // A line that wraps keeps its last character; one that ends in a line feed loses it.
    if (_end < _whole.CharacterCount() && _whole.Characters()[_end].Advance > 0)
        ++_end;
}

void InputFieldView::ShowCaret(const Content& content)
{
    if (!_caret)
        _caret = RectUtility::CreateCover("Caret", _label->GetTransform())->AddComponent<CaretGraphic>();
    const Ref<RectTransform> rect = _caret->GetRectTransform();
    rect->SetParent(_label->GetTransform(), false);
    rect->SetPivot(_label->GetRectTransform()->Pivot());

    const int caret = content.Caret - _start;
    const int anchor = std::clamp(content.Anchor, _start, _end) - _start;
    std::vector<Rect> selection;
    for (int from = std::min(anchor, caret); from < std::max(anchor, caret);) {
        const int to = std::min(LastOnLine(_shown, LineOf(_shown, from)) + 1, std::max(anchor, caret));
        selection.push_back(RectBetween(from, to));
        from = to;
    }
    const Rect line = RectBetween(caret, caret);
    const float width = std::max(1.0f, std::round(CaretWidth * _pixelsPerUnit)) / _pixelsPerUnit;
    _caretRect = Rect::FromMinMax(line.Min(), line.Max() + Vector2(width, 0));
    _caret->SetColor(_label->GetColor());
    _caret->Show(_caretRect, std::move(selection), content.SelectionColor);
    _caret->SetEnabled(true);
    _blinkStart = Time::UnscaledNow();
}

Rect InputFieldView::RectBetween(int from, int to) const
{
    const std::vector<TextGenerator::Character>& characters = _shown.Characters();
    const TextGenerator::Line& line = _shown.Lines()[LineOf(_shown, from)];
    const float left = characters[from].Cursor.x;
    const float right = to > from ? characters[to - 1].Cursor.x + characters[to - 1].Advance : left;
    return Rect::FromMinMax(
        Vector2(left, line.Top - line.Height) / _pixelsPerUnit, Vector2(right, line.Top) / _pixelsPerUnit);
}

} // namespace Zeph::Engine
