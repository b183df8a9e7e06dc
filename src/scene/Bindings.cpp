#include "scene/Bindings.h"

#include "core/Bindings.h"
#include "engine/canvas/Bindings.h"
#include "engine/particles/Bindings.h"
#include "engine/picking/Bindings.h"
#include "engine/reflect/Registry.h"
#include "scene/behaviours/AlwaysLookAtNextPosition.h"
#include "scene/behaviours/AnimatorEventCenter.h"
#include "scene/behaviours/Delay.h"
#include "scene/behaviours/DelayDestroy.h"
#include "scene/behaviours/MovingTracker.h"
#include "scene/behaviours/VectorExtensions.h"
#include "scene/behaviours/_AnimationRandomDelay.h"
#include "scene/behaviours/_AnimatorContinueOnEnable.h"
#include "scene/behaviours/_BillBoard.h"
#include "scene/behaviours/_ItemVisibleSetting.h"
#include "scene/effects/BlurBg.h"
#include "scene/effects/TrailDelayActive.h"
#include "scene/effects/UIParticleSystem.h"
#include "scene/effects/_shadow.h"
#include "scene/input/CameraRotateRound.h"
#include "scene/input/ModelClick.h"
#include "scene/input/TouchRotate.h"
#include "scene/input/TouchRotateModel.h"
#include "scene/input/_CameraMove.h"
#include "scene/materials/IndexColor.h"
#include "scene/materials/ModelAlpha.h"
#include "scene/materials/PrefabLightmapData.h"
#include "scene/sorting/AddSortingOrder.h"
#include "scene/sorting/EffectOrderUtil.h"
#include "scene/sorting/EffectScript4Art.h"
#include "scene/sorting/UIDepth.h"

namespace Zeph {

using Engine::Registry;

/// A friend of the classes whose saved fields are private.
struct SceneBindings {
    static void Input(Registry& registry);
    static void Materials(Registry& registry);
    static void Sorting(Registry& registry);
    static void Effects(Registry& registry);
    static void Behaviours(Registry& registry);

    template <class T>
    static void BillBoard(Registry& registry, const char* name, const char* typeName);
};

void SceneBindings::Input(Registry& registry)
{
    registry.Component<ModelClick>("ModelClick")
        .Field("ClickCallback", &ModelClick::ClickCallback)
        .Field("LongClickCallBack", &ModelClick::LongClickCallBack)
        .Field("BreakLongClickCallback", &ModelClick::BreakLongClickCallback)
        .Field("PressDownCallback", &ModelClick::PressDownCallback)
        .Field("PressUpCallback", &ModelClick::PressUpCallback);
    registry.Component<TouchRotate>("TouchRotate")
        .Saved("_model", &TouchRotate::_model)
        .Saved("_eventTrigger", &TouchRotate::_eventTrigger)
        .Saved("_uiCamera", &TouchRotate::_uiCamera)
        .Method("OnDrag", &TouchRotate::OnDrag, {"eventData"})
        .Method("OnBeginDrag", &TouchRotate::OnBeginDrag, {"eventData"});
    registry.Component<TouchRotateModel>("TouchRotateModel")
        .Saved("_model", &TouchRotateModel::_model)
        .Saved("_eventTrigger", &TouchRotateModel::_eventTrigger)
        .Method("OnDrag", &TouchRotateModel::OnDrag, {"eventData"})
        .Method("OnBeginDrag", &TouchRotateModel::OnBeginDrag, {"eventData"})
        .Method("OnPointerDown", &TouchRotateModel::OnPointerDown, {"eventData"})
        .Method("OnEndDrag", &TouchRotateModel::OnEndDrag, {"eventData"});
    registry.Component<_CameraMove>("_CameraMove")
        .SavedAndBound("Sen", &_CameraMove::Sen)
        .Saved("_mode", &_CameraMove::_mode)
        .Saved("_rotateSpeed", &_CameraMove::_rotateSpeed)
        .Saved("_cameraTransform", &_CameraMove::_cameraTransform)
        .Saved("_autoRotateSpeed", &_CameraMove::_autoRotateSpeed)
        .Saved("_parent", &_CameraMove::_parent)
        .Field("ZoomAmount", &_CameraMove::ZoomAmount)
        .Field("MaxToClamp", &_CameraMove::MaxToClamp)
        .Field("ROTSpeed", &_CameraMove::ROTSpeed)
        .Event("TouchDown", &_CameraMove::TouchDown)
        .Event("TouchUp", &_CameraMove::TouchUp)
        .Method("ResetRotate", &_CameraMove::ResetRotate)
        .Method("StopRotate", &_CameraMove::StopRotate);
    registry.Enum<_CameraMove::CameraMode>("_CameraMove.CameraMode")
        .Value("Move", _CameraMove::CameraMode::Move)
        .Value("Rotate", _CameraMove::CameraMode::Rotate);
    registry.Component<CameraRotateRound>("CameraRotateRound")
        .SavedAndBound("Target", &CameraRotateRound::Target)
        .SavedAndBound("Speed", &CameraRotateRound::Speed);
}

void SceneBindings::Materials(Registry& registry)
{
    registry.Component<IndexColor>("IndexColor")
        .SavedAndBound("Renderer", &IndexColor::Renderer)
        .SavedAndBound("Index", &IndexColor::Index)
        .Method("SetColor", &IndexColor::SetColor, {"index", "color"});
    registry.Component<ModelAlpha>("ModelAlpha")
        .Saved("_enableInit", &ModelAlpha::_enableInit)
        .Saved("_initAlpha", &ModelAlpha::_initAlpha)
        .StaticMethod("SetMaterialRenderingMode", &ModelAlpha::SetMaterialRenderingMode, {"material", "renderingMode"})
        .Method("SwitchRenderingMode", &ModelAlpha::SwitchRenderingMode, {"mode"})
        .Method("SetAlpha", &ModelAlpha::SetAlpha, {"alpha"});
    registry.Enum<ModelAlpha::RenderingMode>("ModelAlpha.RenderingMode")
        .Value("Opaque", ModelAlpha::RenderingMode::Opaque)
        .Value("Cutout", ModelAlpha::RenderingMode::Cutout)
        .Value("Fade", ModelAlpha::RenderingMode::Fade)
        .Value("Transparent", ModelAlpha::RenderingMode::Transparent);

    using RendererInfo = PrefabLightmapData::RendererInfo;
    registry.Component<PrefabLightmapData>("PrefabLightmapData")
        .Saved("m_RendererInfo", &PrefabLightmapData::m_RendererInfo)
        .Saved("m_Lightmaps", &PrefabLightmapData::m_Lightmaps)
        .Saved("m_Lightmaps2", &PrefabLightmapData::m_Lightmaps2);
    registry.Struct<RendererInfo>("PrefabLightmapData.RendererInfo")
        .SavedAndBound("renderer", &RendererInfo::renderer)
        .SavedAndBound("lightmapIndex", &RendererInfo::lightmapIndex)
        .SavedAndBound("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
}

void SceneBindings::Sorting(Registry& registry)
{
    registry.Enum<MeshTypeFliter>("MeshTypeFliter")
        .Value("None", MeshTypeFliter::None)
        .Value("MeshRenderer", MeshTypeFliter::MeshRenderer)
        .Value("SkinnedMeshRenderer", MeshTypeFliter::SkinnedMeshRenderer)
        .Value("All", MeshTypeFliter::All);
    registry.Static("EffectExtension")
        .Method("SetLayerToChildren", &EffectExtension::SetLayerToChildren, {"this obj", "layer"})
        .Method("SetSortingOrderToChildren", &EffectExtension::SetSortingOrderToChildren, {"this obj", "order"})
        .Method("SetRenderQueueToChildren", &EffectExtension::SetRenderQueueToChildren, {"this obj", "queue", "flit"})
        .Method("SeekCanvas", &EffectExtension::SeekCanvas, {"this obj"});
    registry.Component<AddSortingOrder>("AddSortingOrder")
        .Saved("_applyToChildren", &AddSortingOrder::_applyToChildren);
    registry.Component<EffectOrderUtil>("EffectOrderUtil").SavedAndBound("MeshType", &EffectOrderUtil::MeshType);
    registry.Component<EffectScript4Art>("EffectScript4Art");
    registry.Component<UIDepth>("UIDepth")
        .SavedAndBound("order", &UIDepth::order)
        .SavedAndBound("isUI", &UIDepth::isUI);
}

void SceneBindings::Effects(Registry& registry)
{
    registry.Component<_shadow>("_shadow")
        .SavedAndBound("proj", &_shadow::proj)
        .SavedAndBound("projCam", &_shadow::projCam)
        .SavedAndBound("shadowShader", &_shadow::shadowShader);
    registry.Component<TrailDelayActive>("TrailDelayActive");
    registry.Component<BlurEffect>("BlurEffect")
        .SavedAndBound("CurShader", &BlurEffect::CurShader)
        .SavedAndBound("DownSampleNum", &BlurEffect::DownSampleNum)
        .SavedAndBound("BlurSpreadSize", &BlurEffect::BlurSpreadSize)
        .SavedAndBound("BlurIterations", &BlurEffect::BlurIterations)
        .StaticField("ChangeValue", &BlurEffect::ChangeValue)
        .StaticField("ChangeValue2", &BlurEffect::ChangeValue2)
        .StaticField("ChangeValue3", &BlurEffect::ChangeValue3)
        .Method("GetBufferAsBg", &BlurEffect::GetBufferAsBg)
        .Method("ClearUsedBuffer", &BlurEffect::ClearUsedBuffer);
    registry.Component<BlurBg>("BlurBg")
        .Saved("_blurEffect", &BlurBg::_blurEffect)
        .Saved("_bgRawImage", &BlurBg::_bgRawImage)
        .Method("SetVisible", &BlurBg::SetVisible, {"visible"});
    registry.Component<UIParticleSystem, Engine::MaskableGraphic>("UIParticleSystem")
        .Method("GetParticlePosChangeScale", &UIParticleSystem::GetParticlePosChangeScale);
}

template <class T>
void SceneBindings::BillBoard(Registry& registry, const char* name, const char* typeName)
{
    using Type = typename T::BillBoardType;
    registry.Component<T>(name).SavedAndBound("Type", &T::Type);
    registry.Enum<Type>(typeName)
        .Value("ByRotation", Type::ByRotation)
        .Value("ByMove", Type::ByMove)
        .Value("ByMoveIgnoreY", Type::ByMoveIgnoreY)
        .Value("ByMoveIgnoreX", Type::ByMoveIgnoreX);
}

void SceneBindings::Behaviours(Registry& registry)
{
    registry.Component<AlwaysLookAtNextPosition>("AlwaysLookAtNextPosition")
        .Method("Reset", &AlwaysLookAtNextPosition::Reset);
    registry.Component<AnimatorEventCenter>("AnimatorEventCenter")
        .Method("RegisterEventCallback", &AnimatorEventCenter::RegisterEventCallback, {"callback"})
        .Method("OnFrameEventCallback", &AnimatorEventCenter::OnFrameEventCallback, {"actionName"});
    registry.Component<Delay>("Delay").SavedAndBound("delayTime", &Delay::delayTime);
    registry.Component<DelayDestroy>("DelayDestroy")
        .Method("SetDelay", &DelayDestroy::SetDelay, {"delay", "callback = null"});
    registry.Component<MovingTracker>("MovingTracker").SavedAndBound("SampleRate", &MovingTracker::SampleRate);
    registry.Static("VectorExtensions")
        .Method("MoveMinusQuarterCircle", &VectorExtensions::MoveMinusQuarterCircle, {"this pivot", "before"});
    registry.Component<_AnimationRandomDelay>("_AnimationRandomDelay")
        .Saved("_minRandom", &_AnimationRandomDelay::_minRandom)
        .Saved("_maxRandom", &_AnimationRandomDelay::_maxRandom);
    registry.Component<_AnimatorContinueOnEnable>("_AnimatorContinueOnEnable");
    BillBoard<_BillBoard>(registry, "_BillBoard", "_BillBoard.BillBoardType");
    BillBoard<_BillBoard_UpdatePerFrame>(
        registry, "_BillBoard_UpdatePerFrame", "_BillBoard_UpdatePerFrame.BillBoardType");
    registry.Component<_ItemVisibleSetting>("_ItemVisibleSetting")
        .Saved("_buttonList", &_ItemVisibleSetting::_buttonList)
        .Saved("_itemList", &_ItemVisibleSetting::_itemList);
}

void RegisterSceneBindings(Registry& registry)
{
    registry.Include(RegisterCoreBindings);
    registry.Include(Engine::RegisterCanvasBindings);
    registry.Include(Engine::RegisterParticleBindings);
    registry.Include(Engine::RegisterPickingBindings);

    SceneBindings::Input(registry);
    SceneBindings::Materials(registry);
    SceneBindings::Sorting(registry);
    SceneBindings::Effects(registry);
    SceneBindings::Behaviours(registry);
}

} // namespace Zeph
