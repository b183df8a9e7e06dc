/*
 * Gathers the interface's bindings into one registry: first those of i18n and the scene, then the
 * sorting orders as static fields, then those of each part of the interface. The parts register
 * themselves through their own functions, so a new part needs its own Include here.
 */
#include "ui/Bindings.h"

#include "engine/reflect/Registry.h"
#include "i18n/Bindings.h"
#include "scene/Bindings.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/Bindings.h"
#include "ui/effects/Bindings.h"
#include "ui/extension/Bindings.h"
#include "ui/fields/Bindings.h"
#include "ui/pointer/Bindings.h"
#include "ui/screen/Bindings.h"
#include "ui/scrolling/Bindings.h"
#include "ui/texts/Bindings.h"
#include "ui/toasts/Bindings.h"

namespace Zeph {

void RegisterUiBindings(Engine::Registry& registry)
{
    registry.Include(I18n::RegisterI18nBindings);
    registry.Include(RegisterSceneBindings);

    // The fields are bound by address, so the registry refers to the constants themselves. One
    // added to ZOrder.h needs its own line here.
    registry.Static("ZOrder")
        .Field("Dialog", &ZOrder::Dialog)
        .Field("Loading", &ZOrder::Loading)
        .Field("Alert", &ZOrder::Alert)
        .Field("Message", &ZOrder::Message);

    registry.Include(RegisterDialogBindings);
    registry.Include(RegisterToastBindings);
    registry.Include(RegisterScreenBindings);
    registry.Include(RegisterExtensionBindings);
    registry.Include(RegisterFieldBindings);
    registry.Include(RegisterPointerWidgetBindings);
    registry.Include(RegisterScrollingBindings);
    registry.Include(RegisterTextWidgetBindings);
    registry.Include(RegisterMeshEffectBindings);
}

} // namespace Zeph
