/*
 * Enters the toast component, the message queue and the touch-blocking layer in the registry, with
 * the names of their methods' parameters.
 */
#include "ui/toasts/Bindings.h"

#include "engine/reflect/Registry.h"
#include "ui/toasts/MessageManager.h"
#include "ui/toasts/TouchBlockLayer.h"

namespace Zeph {

void RegisterToastBindings(Engine::Registry& registry)
{
    // The setters for time and distance cover the same values as the members, but return the
    // toast, so that calls can be chained. The default of `delay` is spelled out because a pointer
    // to a member function does not carry default arguments.
    registry.Component<Hint>("Hint")
        .SavedAndBound("Text", &Hint::Text)
        .SavedAndBound("Time", &Hint::Time)
        .SavedAndBound("Distance", &Hint::Distance)
        .Property("Root", &Hint::Root)
        .Method("Show", &Hint::Show, {"delay = 0f"})
        .Method("SetPosition", &Hint::SetPosition, {"position"})
        .Method("SetColor", &Hint::SetColor, {"color"})
        .Method("SetFontSize", &Hint::SetFontSize, {"size"})
        .Method("SetDistance", &Hint::SetDistance, {"distance"})
        .Method("SetTime", &Hint::SetTime, {"time"})
        .Method("Reset", &Hint::Reset, {"uiCamera"})
        .Method("SetDestroyCallback", &Hint::SetDestroyCallback, {"callback"})
        .Method("SetOnShowCallback", &Hint::SetOnShowCallback, {"callback"});

    // A namespace of free functions, with no object behind it, hence the static entry.
    registry.Static("MessageManager")
        .Method("Init", &MessageManager::Init)
        .Method("Show", &MessageManager::Show, {"msg", "params format"})
        .Method("Destroy", &MessageManager::Destroy);

    // `Instance` is entered as static, since it is how a caller gets the object that the other two
    // methods need.
    registry.Component<TouchBlockLayer>("TouchBlockLayer")
        .StaticProperty("Instance", &TouchBlockLayer::Instance)
        .Method("SetBlock", &TouchBlockLayer::SetBlock, {"enable"})
        .Method("Clear", &TouchBlockLayer::Clear);
}

} // namespace Zeph
