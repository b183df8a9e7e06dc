#pragma once

#include "engine/canvas/editing/InputField.h"

namespace Zeph {

/// An input field that reports, from a press until editing ends, how much of the window the touch keyboard leaves.
class TouchKeyboardInputField : public Engine::InputField {
public:
    /// Set by a platform that can measure that height, in pixels. Without it the screen's height counts.
    static inline Func<int> MeasureVisibleHeight;

    void OnPointerDown(Engine::PointerEventData& data) override;

    /// Told each height that differs from the one measured before.
    Action<int> onKeyboardHeightChange;
    Action<> onKeyboardClose;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isPutDown = false;
    int _lastHeight = 0;
    int _countFrame = 0;
};

} // namespace Zeph
