/*
 * Passes simulated pause and focus changes on to the engine's Lifecycle, singly or as a pair.
 */
#include "boot/SimulateSwitchToBackground.h"

#include "engine/object/Lifecycle.h"

namespace Zeph {

void SimulateSwitchToBackground::SendApplicationPauseMessage(bool isPause)
{
    Engine::Lifecycle::TellPause(isPause);
}

void SimulateSwitchToBackground::SendApplicationFocusMessage(bool isFocus)
{
    Engine::Lifecycle::TellFocus(isFocus);
}

void SimulateSwitchToBackground::SendEnterBackgroundMessage()
{
    SendApplicationPauseMessage(true);
    SendApplicationFocusMessage(false);
}

void SimulateSwitchToBackground::SendEnterFoegroundMessage()
{
    // The reverse of the order on entering the background: focus returns before the pause ends.
    SendApplicationFocusMessage(true);
    SendApplicationPauseMessage(false);
}

} // namespace Zeph
