/*
 * Samples the visible height while the field is being edited and reports changes. A press starts
 * the sampling, and the end of editing stops it, resets the frame count and tells onKeyboardClose.
 */
#include "ui/fields/TouchKeyboardInputField.h"

#include "engine/host/Screen.h"

namespace Zeph {

using namespace Engine;

namespace {

// Counted in Update calls, so the height is measured on every sixth one after a press.
constexpr int FramesPerMeasurement = 6;

} // namespace

void TouchKeyboardInputField::OnPointerDown(PointerEventData& data)
{
    InputField::OnPointerDown(data);
    _isPutDown = true;
}

void TouchKeyboardInputField::Awake()
{
    InputField::Awake();
    OnEndEdit.AddListener([this](const String&) {
        _countFrame = 0;
        _isPutDown = false;
        if (onKeyboardClose)
            onKeyboardClose();
    });
}

void TouchKeyboardInputField::Update()
{
    if (!_isPutDown || ++_countFrame < FramesPerMeasurement)
        return;
    _countFrame = 0;
    const int height = MeasureVisibleHeight ? MeasureVisibleHeight() : Screen::Height();
    const int last = std::exchange(_lastHeight, height);
    // The first measurement finds last at 0 and only sets the baseline. If 1920 is followed by
    // 1100, then 1100 is reported, and further readings of 1100 are not.
    if (last > 0 && height != last && onKeyboardHeightChange)
        onKeyboardHeightChange(height);
}

} // namespace Zeph
