/*
 * Registers textures, materials, meshes, cameras and renderers with the script registry, and
 * connects rendering to the running engine. RegisterRenderBindings is the entry point: it includes
 * the asset bindings ahead of the types that derive from Asset, runs one helper for each group,
 * then adds the importers, the frame callback and a scene cleanup. Each helper gives a type its
 * script name and base and chains its members onto the builder. The strings in braces name a
 * method's parameters in order, with a default after the equals sign. Within a helper, a base is
 * registered before the types that name it.
 */
#include "engine/render/Bindings.h"

#include "engine/assets/Bindings.h"
#include "engine/host/Frame.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Importers.h"
#include "engine/render/renderers/Gizmo.h"
#include "engine/render/renderers/LightmapSettings.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Projector.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"

namespace Zeph::Engine {
namespace {

void RegisterTextures(Registry& registry)
{
    // The texture factories below spell their default format as RGBA32, so that name has to change
    // together with theirs.
    registry.Enum<TextureFormat>("Zeph.Engine.TextureFormat")
        .Value("Alpha8", TextureFormat::Alpha8)
        .Value("RGB24", TextureFormat::RGB24)
        .Value("RGBA32", TextureFormat::RGBA32)
        .Value("ARGB4444", TextureFormat::ARGB4444);
    registry.Enum<FilterMode>("Zeph.Engine.FilterMode")
        .Value("Point", FilterMode::Point)
        .Value("Bilinear", FilterMode::Bilinear);
    registry.Enum<TextureWrapMode>("Zeph.Engine.TextureWrapMode")
        .Value("Repeat", TextureWrapMode::Repeat)
        .Value("Clamp", TextureWrapMode::Clamp);

    // Width, Height and Format have a getter and no setter, so script code picks them when it
    // creates a texture and can only read them afterwards. Filter and Wrap stay adjustable.
    registry.Object<Texture, Asset>("Zeph.Engine.Texture")
        .Property("Width", &Texture::Width)
        .Property("Height", &Texture::Height)
        .Property("Format", &Texture::Format)
        .SavedAndBound("Filter", &Texture::Filter)
        .SavedAndBound("Wrap", &Texture::Wrap);
    // The template arguments of New select the constructor, and the strings must match them in
    // number and order. Script code may leave out the format, but not the width or height.
    registry.Object<Texture2D, Texture>("Zeph.Engine.Texture2D")
        .Factory(&New<Texture2D, const int&, const int&, const TextureFormat&>, {"width", "height", "format = RGBA32"})
        .StaticProperty("White", &Texture2D::White)
        .Method("LoadImage", &Texture2D::LoadImage, {"data", "markNonReadable = false"})
        .Method("EncodeToPng", &Texture2D::EncodeToPng)
        .Method("GetPixel", &Texture2D::GetPixel, {"x", "y"})
        .Method("SetPixel", &Texture2D::SetPixel, {"x", "y", "color"})
        .Method("GetPixels32", &Texture2D::GetPixels32)
        .Method("SetPixels32", &Texture2D::SetPixels32, {"pixels"})
        .Method("Apply", &Texture2D::Apply);
    // The factory and GetTemporary take the same four parameters with the same defaults: given
    // just 256 and 128, both use 0 depth bits and RGBA32. A texture from GetTemporary is handed
    // back through ReleaseTemporary, so keep the two lists alike when changing either.
    registry.Object<RenderTexture, Texture>("Zeph.Engine.RenderTexture")
        .Factory(&New<RenderTexture, const int&, const int&, const int&, const TextureFormat&>,
            {"width", "height", "depthBits = 0", "format = RGBA32"})
        .StaticMethod(
            "GetTemporary", &RenderTexture::GetTemporary, {"width", "height", "depthBits = 0", "format = RGBA32"})
        .StaticMethod("ReleaseTemporary", &RenderTexture::ReleaseTemporary, {"texture"})
        .Method("ReadPixels", &RenderTexture::ReadPixels, {"format = RGBA32"});
    // Create has two overloads, told apart by the number of arguments. Three or four arguments
    // reach the lambda, where pixelsPerUnit falls back to 100. The second has no defaults, so a
    // border can only be given along with an explicit pixelsPerUnit, making five.
    registry.Object<Sprite, Asset>("Zeph.Engine.Sprite")
        .StaticMethod("Create",
            [](const Ref<Texture2D>& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
                return New<Sprite>(texture, rect, pivot, pixelsPerUnit);
            },
            {"texture", "rect", "pivot", "pixelsPerUnit = 100"})
        .StaticMethod("Create",
            &New<Sprite, const Ref<Texture2D>&, const Rect&, const Vector2&, const float&, const Vector4&>,
            {"texture", "rect", "pivot", "pixelsPerUnit", "border"})
        .Property("Texture", &Sprite::GetTexture)
        .Property("Rect", &Sprite::GetRect)
        .Property("Pivot", &Sprite::Pivot)
        .Property("PixelsPerUnit", &Sprite::PixelsPerUnit)
        .Property("Border", &Sprite::Border);
}

// Adds the accessors that Material and MaterialPropertyBlock have in common. T needs no particular
// base, just members with these names. The builder is returned so that the caller can chain on
// what is special to its type.
template <class T>
ClassBuilder<T> WithPropertyAccess(ClassBuilder<T> builder)
{
    return builder.Method("SetFloat", &T::SetFloat, {"name", "value"})
        .Method("SetColor", &T::SetColor, {"name", "value"})
        .Method("SetVector", &T::SetVector, {"name", "value"})
        .Method("SetTexture", &T::SetTexture, {"name", "value"})
        .Method("GetFloat", &T::GetFloat, {"name"})
        .Method("GetColor", &T::GetColor, {"name"})
        .Method("GetVector", &T::GetVector, {"name"})
        .Method("GetTexture", &T::GetTexture, {"name"});
}

void RegisterMaterials(Registry& registry)
{
    // No factory is registered for shaders here; script code asks for one by name through Find.
    registry.Object<Shader, Asset>("Zeph.Engine.Shader").StaticMethod("Find", &Shader::Find, {"name"});
    // A property block is registered as a Class with a constructor, unlike Material, which is an
    // Object made by a New factory. Renderers take and fill blocks through SetPropertyBlock and
    // GetPropertyBlock.
    WithPropertyAccess(registry.Class<MaterialPropertyBlock>("Zeph.Engine.MaterialPropertyBlock"))
        .Constructor<>()
        .Method("Clear", &MaterialPropertyBlock::Clear);
    // The two factories each take one argument, so its type decides which runs: a Shader or
    // another Material. The shader has no setter here, so it is settled when the material is made,
    // while MainTexture and RenderQueue can be changed through their setters.
    WithPropertyAccess(registry.Object<Material, Asset>("Zeph.Engine.Material"))
        .Factory(&New<Material, const Ref<Shader>&>, {"shader"})
        .Factory(&New<Material, const Ref<Material>&>, {"original"})
        .Property("Shader", &Material::GetShader)
        .Property("MainTexture", &Material::MainTexture, &Material::SetMainTexture)
        .SavedAndBound("RenderQueue", &Material::RenderQueue, &Material::SetRenderQueue)
        .Method("HasProperty", &Material::HasProperty, {"name"})
        .Method("EnableKeyword", &Material::EnableKeyword, {"keyword"})
        .Method("DisableKeyword", &Material::DisableKeyword, {"keyword"})
        .Method("IsKeywordEnabled", &Material::IsKeywordEnabled, {"keyword"});
}

void RegisterMesh(Registry& registry)
{
    // The structs nested in Mesh get flat script names, so they appear beside Mesh and not inside
    // it.
    registry.Struct<Mesh::BindPose>("Zeph.Engine.BindPose")
        .SavedAndBound("Position", &Mesh::BindPose::Position)
        .SavedAndBound("EulerAngles", &Mesh::BindPose::EulerAngles);
    registry.Struct<Mesh::BoneWeight>("Zeph.Engine.BoneWeight")
        .SavedAndBound("Vertex", &Mesh::BoneWeight::Vertex)
        .SavedAndBound("Bone", &Mesh::BoneWeight::Bone)
        .SavedAndBound("Weight", &Mesh::BoneWeight::Weight);
    // Vertices, both Uv sets, Colors32 and Triangles are written through setters, so Mesh code
    // runs on each assignment. BindPoses and Skin are bound by a single member pointer with no
    // setter to run. VertexCount can only be read.
    registry.Object<Mesh, Asset>("Zeph.Engine.Mesh")
        .Factory(&New<Mesh>)
        .Property("VertexCount", &Mesh::VertexCount)
        .SavedAndBound("Vertices", &Mesh::Vertices, &Mesh::SetVertices)
        .SavedAndBound("Uv", &Mesh::Uv, &Mesh::SetUv)
        .SavedAndBound("Uv2", &Mesh::Uv2, &Mesh::SetUv2)
        .SavedAndBound("Colors32", &Mesh::Colors32, &Mesh::SetColors32)
        .SavedAndBound("Triangles", &Mesh::Triangles, &Mesh::SetTriangles)
        .SavedAndBound("BindPoses", &Mesh::BindPoses)
        .SavedAndBound("Skin", &Mesh::Skin)
        .Method("Clear", &Mesh::Clear);
}

// Registers the view settings that Camera and Projector both declare under the same names. Aspect
// is left out because the two differ there: Camera computes it unless a value is set, while
// Projector binds its AspectRatio directly.
template <class T>
ClassBuilder<T> WithViewVolume(ClassBuilder<T> builder)
{
    return builder.SavedAndBound("Orthographic", &T::Orthographic)
        .SavedAndBound("OrthographicSize", &T::OrthographicSize)
        .SavedAndBound("FieldOfView", &T::FieldOfView)
        .SavedAndBound("NearClipPlane", &T::NearClipPlane)
        .SavedAndBound("FarClipPlane", &T::FarClipPlane);
}

void RegisterViews(Registry& registry)
{
    // SolidColor is the value for which Camera::Draw passes the background color to the clear;
    // with Depth it passes none.
    registry.Enum<CameraClearFlags>("Zeph.Engine.CameraClearFlags")
        .Value("SolidColor", CameraClearFlags::SolidColor)
        .Value("Depth", CameraClearFlags::Depth);
    // Main has no setter; script code selects the camera through IsMain. Aspect goes through
    // functions because its getter falls back to the shape of the pixel area when no positive
    // value is set. PixelRect is derived from Viewport and the target size, so it can only be
    // moved by changing those.
    WithViewVolume(registry.Component<Camera>("Zeph.Engine.Camera"))
        .StaticProperty("Main", &Camera::Main)
        .SavedAndBound("IsMain", &Camera::IsMain)
        .SavedAndBound("ClearFlags", &Camera::ClearFlags)
        .SavedAndBound("BackgroundColor", &Camera::BackgroundColor)
        .SavedAndBound("CullingMask", &Camera::CullingMask)
        .SavedAndBound("Depth", &Camera::Depth)
        .SavedAndBound("Viewport", &Camera::Viewport)
        .SavedAndBound("TargetTexture", &Camera::TargetTexture)
        .Property("Aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("PixelRect", &Camera::PixelRect)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, {"position"})
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, {"position"})
        .Method("Render", &Camera::Render)
        .Method("RenderWithShader", &Camera::RenderWithShader, {"shader"});
    // The script name Material stands for ProjectedMaterial, so a search for the script name will
    // not find the C++ member.
    WithViewVolume(registry.Component<Projector>("Zeph.Engine.Projector"))
        .SavedAndBound("Material", &Projector::ProjectedMaterial)
        .SavedAndBound("AspectRatio", &Projector::AspectRatio)
        .SavedAndBound("IgnoreLayers", &Projector::IgnoreLayers);
    // With just a source and a destination, Blit runs with a null material and pass 0.
    registry.Static("Zeph.Engine.Graphics")
        .Method("Blit", &Graphics::Blit, {"source", "destination", "material = null", "pass = 0"})
        .Method("CaptureScreen", &Graphics::CaptureScreen)
        .Method("CaptureScreenshot", &Graphics::CaptureScreenshot, {"path"});
    registry.Static("Zeph.Engine.Gizmo").Field("Visible", &Gizmo::Visible);
}

void RegisterRenderers(Registry& registry)
{
    // Must come before the four renderers below, which name it as their base and so take over its
    // materials, sorting order and property blocks. The two lightmap members are registered with
    // Field, whereas SharedMaterials and SortingOrder use SavedAndBound.
    registry.Component<Renderer>("Zeph.Engine.Renderer")
        .SavedAndBound("SharedMaterials", &Renderer::SharedMaterials)
        .SavedAndBound("SortingOrder", &Renderer::SortingOrder)
        .Field("LightmapIndex", &Renderer::LightmapIndex)
        .Field("LightmapScaleOffset", &Renderer::LightmapScaleOffset)
        .Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("Material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Property("Materials", &Renderer::Materials)
        .Method("GetPropertyBlock", &Renderer::GetPropertyBlock, {"block"})
        .Method("SetPropertyBlock", &Renderer::SetPropertyBlock, {"block"});
    // MeshFilter is a plain component and no Renderer: it holds the mesh, while
    // SkinnedMeshRenderer has a SharedMesh of its own.
    registry.Component<MeshFilter>("Zeph.Engine.MeshFilter").SavedAndBound("SharedMesh", &MeshFilter::SharedMesh);
    // Adds no members, so script code works with it entirely through what it inherits.
    registry.Component<MeshRenderer, Renderer>("Zeph.Engine.MeshRenderer");
    registry.Component<SkinnedMeshRenderer, Renderer>("Zeph.Engine.SkinnedMeshRenderer")
        .SavedAndBound("SharedMesh", &SkinnedMeshRenderer::SharedMesh)
        .SavedAndBound("Bones", &SkinnedMeshRenderer::Bones);
    // Both members go through setters, so assigning a sprite or color from script code runs
    // SpriteRenderer code.
    registry.Component<SpriteRenderer, Renderer>("Zeph.Engine.SpriteRenderer")
        .SavedAndBound("Sprite", &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite)
        .SavedAndBound("Color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
    // Script code can count the trail's positions and clear them, but PositionCount has no setter.
    registry.Component<TrailRenderer, Renderer>("Zeph.Engine.TrailRenderer")
        .SavedAndBound("Lifetime", &TrailRenderer::Lifetime)
        .SavedAndBound("MinVertexDistance", &TrailRenderer::MinVertexDistance)
        .SavedAndBound("StartWidth", &TrailRenderer::StartWidth)
        .SavedAndBound("EndWidth", &TrailRenderer::EndWidth)
        .SavedAndBound("StartColor", &TrailRenderer::StartColor)
        .SavedAndBound("EndColor", &TrailRenderer::EndColor)
        .Property("PositionCount", &TrailRenderer::PositionCount)
        .Method("Clear", &TrailRenderer::Clear);
    registry.Struct<LightmapData>("Zeph.Engine.LightmapData")
        .Field("LightmapColor", &LightmapData::LightmapColor)
        .Field("LightmapDir", &LightmapData::LightmapDir);
    // This list is static and belongs to no scene, which is why it is emptied by hand when a scene
    // is cleared.
    registry.Static("Zeph.Engine.LightmapSettings").Field("Lightmaps", &LightmapSettings::Lightmaps);
}

} // namespace

// Does more than describe types: it also changes the frame and the scene event, so a second call
// would subscribe another cleanup handler.
void RegisterRenderBindings(Registry& registry)
{
    registry.Include(RegisterAssetBindings);
    RegisterTextures(registry);
    RegisterMaterials(registry);
    RegisterMesh(registry);
    RegisterViews(registry);
    RegisterRenderers(registry);
    AddRenderImporters();

    Frame::Add(FramePhase::Render, Graphics::RenderFrame);
    // Without this, the lightmaps of a cleared scene, and the textures they refer to, would stay
    // in the static list.
    Scene::Cleared() += [] { LightmapSettings::Lightmaps.clear(); };
}

} // namespace Zeph::Engine
