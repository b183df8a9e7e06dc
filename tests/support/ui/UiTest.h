#pragma once

#include "engine/object/Component.h"
#include "support/EngineTest.h"

namespace Zeph::Testing {

/// Gives the running engine what the framework's interface needs: its classes, its packed content, a screen of that
/// size and an event system.
void SetUpUi(int width = 750, int height = 1334);

/// The active dialogs of a class, oldest first.
template <class Dialog>
std::vector<Engine::Ref<Dialog>> OpenDialogs()
{
    const auto root = Engine::SceneObject::Find("AlertRoot");
    return root ? root->GetComponentsInChildren<Dialog>() : std::vector<Engine::Ref<Dialog>>();
}

/// Clicks, with injected input, the part of a template at `path`, such as "Box/Yes".
void ClickPart(const Engine::Ref<Engine::Component>& root, const String& path);

/// An engine test with the interface set up, which draws nothing.
class UiTest : public EngineTest {
protected:
    UiTest() { SetUpUi(); }
};

} // namespace Zeph::Testing
