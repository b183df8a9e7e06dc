/*
 * Binds the input helpers of the C++ tests as static methods of User, while the program's global
 * constants are being initialised.
 */
#include "scripts/support/ScriptTest.h"
#include "support/InjectedInput.h"

namespace Zeph::Testing {
namespace {

/// Lets C# tests inject input.
const bool registered = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("User")
        .Method("Click", &Click, {"target"})
        .Method("PressAt", &PressAt, {"point"})
        .Method("Release", &Release)
        .Method("Type", &Type, {"text"})
        .Method("Drag",
            [](const Engine::Ref<Engine::Component>& target, Engine::Vector2 distance) {
                // Scripts name a component, so the drag starts at that component's point on the
                // screen.
                Drag(ScreenPointOf(target), distance);
            },
            {"target", "distance"});
});

} // namespace
} // namespace Zeph::Testing
