// The part of Main that shows the splash screens, the login background and the logo.

#include "boot/Main.h"

#include "base/Directory.h"
#include "core/FrameworkConfig.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/object/RectTransform.h"
#include "engine/render/texture/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "platform/PlatformSdk.h"
#include "resources/ZPResources.h"
#include "resources/paths/ZpPath.h"
#include "ui/UguiExtension.h"
#include "ui/screen/UiCamera.h"

#include <deque>

namespace Zeph {

using namespace Engine;

namespace {

// Both paths are looked up again at each use, so the scene has to hold these nodes whenever one of
// the functions below runs.
constexpr const char* BackgroundPath = "/Background/Canvas/Bg";
constexpr const char* FlashPath = "/Background/Canvas/Flash";

// The platform's codes for where an image comes from.
constexpr const char* BuiltInCode = "1";
constexpr const char* JpegCode = "2";
constexpr const char* PngCode = "3";

constexpr Vector2 OwnSize(0, 0);
constexpr Vector2 SplashSize(752, 1652);
constexpr Vector3 LogoPosition(0, 400, 0);
constexpr float SplashHoldSeconds = 1.2f;
constexpr float SplashFadeSeconds = 1.2f;

// What one run of the splash screens shares between its steps. `Shots` is a queue that shrinks as
// images are shown, while `AssetNames` keeps the names of all queued assets, so that EndSplash can
// still unload them.
struct Splash {
    struct Shot {
        /// Empty for an image that is not an asset.
        String AssetName;
        /// Null until decoded.
        Ref<Sprite> Image;
    };

    /// Only the first image is decoded at once: each of the others is decoded when its turn comes, so that they do not
    /// delay the first frame.
    void AddAsset(const String& name)
    {
        Shots.push_back({name, Shots.empty() ? ZPResources::Load<Sprite>(name, true) : nullptr});
        AssetNames.push_back(name);
    }

    // Queues an image that is already in memory. Its name stays out of `AssetNames`, so EndSplash
    // does not unload it.
    void Add(const Ref<Sprite>& image) { Shots.push_back({{}, image}); }

    // Needs a queue that is not empty, which PlaySplash checks first. The shot is moved out before
    // the pop destroys its place in the queue.
    Ref<Sprite> TakeNext()
    {
        Shot shot = std::move(Shots.front());
        Shots.pop_front();
        return shot.Image ? shot.Image : ZPResources::Load<Sprite>(shot.AssetName, true);
    }

    std::deque<Shot> Shots;
    std::vector<String> AssetNames;
    Ref<Image> Picture;
    Action<> Ended;
};

String AskPlatform(const String& question)
{
    return PlatformSdk::GetInstance()->SendCommonFunc({.func = question}).value_or("");
}

Ref<Image> CreateImage(const String& name)
{
    return SceneObject::CreateRect(name)->AddComponent<Image>();
}

// The scale is set after the child is attached, so it is 1 relative to the new parent whatever
// attaching made of it.
void PlaceUnder(const char* parentPath, const Ref<Transform>& child)
{
    UguiExtension::AddChild(SceneObject::Find(parentPath)->GetTransform(), child, UiCamera::UiLayer, false);
    child->SetLocalScale(Vector3(1));
}

/// Null for a file that is missing or damaged, which must not keep the app from starting.
Ref<Sprite> ReadSprite(const String& fileName, TextureFormat format)
{
    try {
        Directory::Create(*ZpPath::GetWritePath("Login"));
    } catch (const IoError&) {
        // Only the copy of a shipped file needs it, which says so when it cannot be kept.
    }
    const std::optional<Bytes> data = ZpPath::ReadAllBytes(fileName);
    if (!data)
        return nullptr;
    // These numbers are not the picture's size: the sprite's rectangle is measured from the
    // texture after LoadImage has decoded the data.
    const auto texture = New<Texture2D>(111, 222, format);
    try {
        texture->LoadImage(*data, true);
    } catch (const FormatError& error) {
        Log::Error(fileName + ": " + error.Message());
        return nullptr;
    }
    const Vector2 size(texture->Width(), texture->Height());
    return New<Sprite>(texture, Rect{0, 0, size.x, size.y});
}

// The picture goes first, since it may still show a sprite of an asset that is unloaded next. The
// callback comes last, when the splash is gone.
void EndSplash(const Splash& splash)
{
    DestroyImmediate(splash.Picture->GetSceneObject());
    for (const String& name : splash.AssetNames)
        ZPResources::Unload(name);
    if (splash.Ended)
        splash.Ended();
}

// Shows one shot and has the sequence call it again for the next, until the queue is empty. The
// callback's copy of the pointer keeps the splash alive after FlashScreen has returned. Three
// shots take about 3 * (1.2 + 1.2) = 7.2 seconds.
void PlaySplash(const std::shared_ptr<Splash>& splash)
{
    if (splash->Shots.empty())
        return EndSplash(*splash);
    // The fade before this shot left the picture at alpha 0, so it has to be made opaque again.
    splash->Picture->SetColor({1, 1, 1, 1});
    splash->Picture->SetSprite(splash->TakeNext());
    Tweens::NewSequence()
        ->AppendInterval(SplashHoldSeconds)
        ->Append(Tweens::Fade(splash->Picture, 0, SplashFadeSeconds))
        ->AppendCallback([splash] { PlaySplash(splash); });
}

} // namespace

void Main::SetBackgroundVisible(bool visible)
{
    SceneObject::Find(BackgroundPath)->SetActive(visible);
}

// Gives false and leaves `node` as it was when the code is unknown or the picture cannot be
// loaded.
bool Main::LoadImage(const String& code, const String& fileName, const Ref<Image>& node, Vector2 size)
{
    Ref<Sprite> sprite;
    if (code == BuiltInCode)
        sprite = BuiltInAssets::Load<Sprite>(fileName);
    else if (code == JpegCode)
        sprite = ReadSprite(fileName + ".jpg", TextureFormat::RGB24);
    else if (code == PngCode)
        sprite = ReadSprite(fileName + ".png", TextureFormat::RGBA32);
    if (!sprite)
        return false;

    node->SetSprite(sprite);
    // A built-in picture leaves the node's size alone. For a file, OwnSize stands for the
    // picture's own pixels: a 300 by 100 file gives a node of 300 by 100.
    if (code != BuiltInCode)
        UguiExtension::SetSizeDelta(node->GetTransform(), size == OwnSize ? sprite->GetRect().Size() : size);
    return true;
}

void Main::ResetLoginBackground()
{
    constexpr float Width = FrameworkConfig::DesignWidth;
    const Vector2 screen(Screen::Width(), Screen::Height());
    const Ref<SceneObject> background = SceneObject::Find(BackgroundPath);
    // Width is fixed and the height follows the screen's proportions: on a screen of 1080 by 2160
    // it is twice the design width. If nothing can be loaded, the present background stays.
    LoadImage(AskPlatform("NeedResetBack"), "Login/background", background->GetComponent<Image>(),
        {Width, Width / screen.x * screen.y});

    const String code = AskPlatform("NeedResetLogo");
    // Without a known code the logo comes from a prefab, and the background keeps its children.
    if (code != BuiltInCode && code != JpegCode && code != PngCode)
        return PlaceUnder(BackgroundPath, ZPResources::LoadInstance("Logo/LoginHero")->GetTransform());

    UguiExtension::RemoveAllChildren(background->GetTransform());
    const Ref<Image> logo = CreateImage("logo");
    // A logo that could not be loaded is switched off, but it is still placed in the scene.
    logo->SetEnabled(LoadImage(code, "Login/logo", logo, OwnSize));
    // LoadImage sets no size for a built-in picture, so the logo takes its sprite's size here.
    logo->SetNativeSize();
    logo->SetPreserveAspect(true);
    PlaceUnder(BackgroundPath, logo->GetTransform());
    logo->GetTransform()->SetLocalPosition(LogoPosition);
}

void Main::FlashScreen(const Action<>& endCallback)
{
    const std::shared_ptr<IPlatform> platform = PlatformSdk::GetInstance();
    const auto splash = std::make_shared<Splash>();
    const int kind = platform->NeedShowFlashScreen();
    // The order of adding is the order of showing. With the function open, kind 1 queues
    // flash_zeph and then flash_0, kind 0 only flash_oversea, and other kinds only flash_zeph.
    if (platform->IsFunctionOpen("zeph_flash") == 1)
        splash->AddAsset(kind != 0 ? "flash/flash_zeph" : "flash/flash_oversea");
    if (kind == 1)
        splash->AddAsset("flash/flash_0");

    splash->Picture = CreateImage("flashScreen");
    // The picture serves as a loading place here: its sprite is queued behind the assets, and
    // PlaySplash then sets the sprite of the first shot. LoadImage also resizes the node, so
    // SplashSize has to be set afterwards.
    if (AskPlatform("NeedAddFlash") == JpegCode && LoadImage(JpegCode, "Login/flash_0", splash->Picture, OwnSize))
        splash->Add(splash->Picture->GetSprite());
    PlaceUnder(FlashPath, splash->Picture->GetTransform());
    UguiExtension::SetSizeDelta(splash->Picture->GetTransform(), SplashSize);

    // Has to be set before PlaySplash, which ends the splash within this call when nothing was
    // queued.
    splash->Ended = endCallback;
    PlaySplash(splash);
}

} // namespace Zeph
