#include "scene/SceneData.h"

#include "base/Format.h"
#include "engine/reflect/Registry.h"

namespace Zeph {

void RejectSceneData(Engine::Component& component, const String& problem)
{
    const String message =
        Format("{0} on '{1}': {2}.", Engine::Registry::Global().ClassOf(component).Name, component.Name(), problem);
    component.SetEnabled(false);
    throw InvalidOperationError(message);
}

} // namespace Zeph
