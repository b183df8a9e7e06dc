#pragma once

#include "engine/reflect/Registry.h"
#include "platform/Bindings.h"
#include "platform/PlatformSdk.h"
#include "platform/SDKCallback.h"
#include "support/ui/UiTest.h"

#include <gmock/gmock.h>

namespace Zeph::Testing {

/// Does for `Base`, an engine test, what start-up does for the platform.
template <class Base = EngineTest>
class PlatformTest : public Base {
protected:
    template <class... Args>
    explicit PlatformTest(Args... args) : Base(args...)
    {
        SetUpUi();
        Engine::Registry::Global().Include(RegisterPlatformBindings);
        receiver = Engine::SceneObject::Create("Main")->AddComponent<SDKCallback>();
    }

    /// A delegate that adds its text to `answers`.
    Action<String> Collect()
    {
        return [this](const String& answer) { answers.push_back(answer); };
    }

    Engine::Ref<SDKCallback> receiver;
    std::vector<String> answers;
};

} // namespace Zeph::Testing
