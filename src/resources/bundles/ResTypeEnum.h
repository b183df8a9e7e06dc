#pragma once

namespace Zeph {

/// The asset types, as the manifest numbers them.
enum class ResTypeEnum {
    Default = 1,
    Shader,
    Texture2D,
    Rt,
    Audio,
    Mesh,
    TextAsset,
    GameObject,
    AnimationClip,
    AnimatorController,
    Sprite,
    Material,
    Font,
    ScriptableObject,
    Flare,
};

} // namespace Zeph
