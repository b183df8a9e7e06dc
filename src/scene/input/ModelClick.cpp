/*
 * A press stores its position, sets the state to Click and, if long presses are wanted, schedules
 * a check. The check makes a press that is still held in place a LongClick, and a drag or the
 * release then picks the callback that ends it. All of these steps share _state and the distance
 * between the two stored positions.
 */
#include "scene/input/ModelClick.h"

#include "core/helpers/GLobal.h"
#include "core/time/Scheduler.h"
#include "engine/input/Input.h"

namespace Zeph {

using namespace Engine;
namespace {

/// In screen pixels.
constexpr float MoveTolerance = 10;
constexpr float LongPressSeconds = 0.2f;

void Notify(const Action<Vector2>& callback, Vector2 position)
{
    if (callback)
        callback(position);
}

} // namespace

void ModelClick::OnPointerPressed()
{
    if (GLobal::IsTouchOnUI())
        return;
    _pressPosition = _currentPosition = Input::MousePosition();
    _state = PressState::Click;
    // The check remembers this number. The first press gets 1 and its release makes it 2, so the
    // check of that press finds no match even if a new press, number 3, is already down.
    const uint32_t press = ++_pressSerial;
    Notify(PressDownCallback, _pressPosition);
    if (!LongClickCallBack)
        return;
    const auto check = [self = Ref<ModelClick>(this), press] {
        if (self && self->_pressSerial == press)
            self->CheckLongPress();
    };
    Scheduler::Instance()->CreateScheduler(LongPressSeconds, 1, 0, check, nullptr);
}

void ModelClick::OnPointerDragged()
{
    _currentPosition = Input::MousePosition();
    if (_state == PressState::LongClick && Travel() > MoveTolerance && BreakLongClickCallback) {
        // Leaving LongClick before the callback runs means that the release that follows does not
        // report the same break again.
        _state = PressState::None;
        BreakLongClickCallback(_currentPosition);
    }
}

void ModelClick::OnPointerReleased()
{
    // Counted before the interface test, so a release over the interface also cancels a pending
    // check.
    ++_pressSerial;
    if (GLobal::IsTouchOnUI())
        return;
    Notify(PressUpCallback, _currentPosition);
    // Only the distance from the press counts, not the path: a drag that has come back to within
    // 10 pixels is still in place.
    if (Travel() >= MoveTolerance)
        return;
    const PressState state = std::exchange(_state, PressState::None);
    // The offset tells game code a release from a drag.
    if (state == PressState::LongClick)
        Notify(BreakLongClickCallback, _currentPosition + MoveTolerance);
    else if (state == PressState::Click)
        Notify(ClickCallback, _currentPosition);
}

void ModelClick::CheckLongPress()
{
    if (Travel() < MoveTolerance && _state == PressState::Click && LongClickCallBack) {
        _state = PressState::LongClick;
        LongClickCallBack(_currentPosition);
    }
}

} // namespace Zeph
