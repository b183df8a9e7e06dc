/*
 * Opens alert dialogs from templates and stacks them under one shared root that survives scene
 * changes. The root is made for the first alert and dropped by Destroy, after which the next alert
 * makes a new one.
 */
#include "ui/dialogs/Alert.h"

#include "base/Numeric.h"
#include "engine/object/Scene.h"
#include "resources/ZPResources.h"
#include "ui/extension/Lookup.h"

namespace Zeph::Alert {

using namespace Engine;

namespace {

constexpr size_t MaxMessageLength = 1000;

Ref<Transform> root;

void PlaceUnderRoot(const Ref<SceneObject>& dialog)
{
    if (!root) {
        root = SceneObject::Create("AlertRoot")->GetTransform();
        Scene::DontDestroyOnLoad(root->GetSceneObject());
    }
    // The first dialog keeps its template's order and each later one goes one above the last
    // child: 500, 501, 502. This must precede SetParent, or the last child would be the dialog
    // itself.
    if (root->ChildCount() > 0) {
        const int topOrder = root->GetChild(root->ChildCount() - 1)->GetComponent<Canvas>()->SortingOrder();
        dialog->GetComponent<Canvas>()->SetSortingOrder(WrappingAdd(topOrder, 1));
    }
    dialog->GetTransform()->SetParent(root);
}

template <class Dialog>
Ref<Dialog> Open(StringArg templateName, const String& message, bool playSound)
{
    const Ref<SceneObject> instance = ZPResources::LoadInstance(templateName);
    Ref<Dialog> dialog = instance->GetComponent<Dialog>();
    // An instance without the component is still shown under the root, but the caller gets null.
    if (dialog) {
        dialog->SetText(message.View().substr(0, MaxMessageLength));
        dialog->SetSoundEnable(playSound);
    }
    PlaceUnderRoot(instance);
    return dialog;
}

} // namespace

Ref<AlertOk> Ok(const String& message, const Action<>& callback, bool playSound)
{
    const Ref<AlertOk> dialog = Open<AlertOk>("AlertOK", message, playSound);
    return dialog ? dialog->SetCallback(callback) : nullptr;
}

Ref<AlertYesNo> YesNo(const String& message, const Action<>& yesCallback, const Action<>& noCallback, bool playSound)
{
    const Ref<AlertYesNo> dialog = Open<AlertYesNo>("AlertYesNo", message, playSound);
    return dialog ? dialog->SetYesCallback(yesCallback)->SetNoCallback(noCallback) : nullptr;
}

Ref<AlertError> Error(const String& message, bool playSound)
{
    return Open<AlertError>("AlertError", message, playSound);
}

Ref<AlertLoading> Loading(const String& message)
{
    const Ref<SceneObject> instance = ZPResources::LoadInstance("AlertLoading");
    PlaceUnderRoot(instance);
    Ref<AlertLoading> dialog = instance->GetComponent<AlertLoading>();
    dialog->SetText(message);
    return dialog;
}

Ref<AlertOk> Ok(const String& format, const std::vector<Any>& args)
{
    // The formatted text goes to the overload above, with its default callback and sound.
    return Ok(FormatList(format, args));
}

Ref<AlertYesNo> YesNo(const String& format, const std::vector<Any>& args)
{
    return YesNo(FormatList(format, args));
}

void DestroyAllAlerts()
{
    // The root itself stays, ready for the next alert.
    if (root)
        UguiExtension::RemoveAllChildren(root);
}

void Destroy()
{
    if (!root)
        return;
    // `root` is already null when the destruction starts. The qualifier is needed, since this
    // function hides the engine's Destroy.
    Engine::Destroy(std::exchange(root, nullptr)->GetSceneObject());
    ClearYesNoCheckNameTab();
}

void ClearYesNoCheckNameTab()
{
    _yesNoCheckNameTab.Clear();
}

} // namespace Zeph::Alert
