#include "support/ui/UiTest.h"

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/events/EventSystem.h"
#include "engine/reflect/Registry.h"
#include "support/InjectedInput.h"
#include "support/TestContent.h"
#include "ui/Bindings.h"
#include "ui/extension/Lookup.h"

namespace Zeph::Testing {

using namespace Engine;

void SetUpUi(int width, int height)
{
    Registry::Global().Include(RegisterUiBindings);
    Application::SetReadOnlyPath(PackedContentDir());
    Screen::SetSize(width, height);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void ClickPart(const Ref<Component>& root, const String& path)
{
    StepFrames();
    Click(UguiExtension::Find(root->GetTransform(), path));
    StepFrames();
}

} // namespace Zeph::Testing
