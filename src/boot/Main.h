#pragma once

#include "base/Any.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "platform/UpdateInfo.h"
#include "scripthost/loaders/ICodeLoader.h"

namespace Zeph::Engine {
class Canvas;
class Image;
class Registry;
} // namespace Zeph::Engine

namespace Zeph {

/// Two switches that scenes store. Start-up turns both on, whatever the scene says.
struct ZpEditorSimOption {
    bool CheckVersion = false;
    bool LoadFromBundles = false;
};

/// The entry component. It brings the client up, has the version checked, starts the game, and then forwards every
/// frame and notification to the script's entry object. Main thread only.
///
/// Its scene object must be named "Main", and "/Banner", "/Background/Canvas/Bg" and "/Background/Canvas/Flash" must
/// come before it in the scene.
class Main final : public Engine::Component {
public:
    enum class AppMode { None, InterpretedHotFix, ReflectionHotFix };

    /// Whether an attempt to start the game ended in an exception.
    bool HasFailedToStart() const { return _hasFailedToStart; }

    /// Throws what would stop the game's start from the assembly as it is now, and runs none of it. A packed assembly
    /// may yet be replaced by an update.
    void CheckStart() const;
    /// Lets the script runtime start while the caller does other work.
    void StartScriptRuntime() const;

    /// The content version that the package was built with. A change discards every patch.
    String AppVersion = "0.0.1";

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { Forward(_methodLateUpdate); }
    void OnApplicationFocus(bool hasFocus) override { Forward(_methodFocus, std::array{Any(hasFocus)}); }
    void OnApplicationPause(bool isPaused) override { Forward(_methodPause, std::array{Any(isPaused)}); }
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    friend void RegisterBootBindings(Engine::Registry& registry);

    /// What the entry class must have besides its entry method, with the parameter counts: the script's side of the
    /// lifecycle that Main forwards.
    static constexpr std::pair<const char*, int> LifecycleMethods[] = {{"Update", 0}, {"LateUpdate", 0},
        {"OnApplicationQuit", 0}, {"OnApplicationFocus", 1}, {"OnApplicationPause", 1}, {"OnDestroy", 0}};

    void InitVersionManager();
    void SetEditorSimOption();
    static void InitEngineConfig();
    void InitManagers();
    static void InitLang();
    static String InitDefaultLangCode();
    void InitAdapterConfig();

    // These are in MainImages.cpp.
    static void SetBackgroundVisible(bool visible);
    static void ResetLoginBackground();
    static void FlashScreen(const Action<>& endCallback);
    /// Says whether there was an image; if not, `node` stays as it is. A `size` of zero means the image's own.
    static bool LoadImage(
        const String& code, const String& fileName, const Engine::Ref<Engine::Image>& node, Engine::Vector2 size);

    Engine::Routine DelayStart();
    Engine::Routine PrepareGame() const;
    void CheckVersionUpdate();
    void OnUpdated();
    void OnUpdateFailed(const String& error, bool isForced);
    void StartGame();
    void StartGameUnlessStarted();
    void CreateGame();
    void Forward(const Any& method, ICodeLoader::Arguments arguments = {});
    void RemoveBanner();

    static inline bool _hasFlash = false;
    static inline bool _isFirstUpdate = true;
    static inline bool _hasClassifiedScreen = false;

    String _gameEntryClass;
    String _gameEntryMethod;
    AppMode _appmode = AppMode::InterpretedHotFix;
    /// Stored by scenes; nothing reads it.
    bool _autoCopyDll = true;
    ZpEditorSimOption _editorSimOption;

    std::unique_ptr<ICodeLoader> _codeLoader;
    Any _game;
    Any _methodUpdate;
    Any _methodLateUpdate;
    Any _methodQuit;
    Any _methodFocus;
    Any _methodPause;
    Any _methodDestroy;
    Engine::Ref<Engine::Canvas> _bannerCanvas;
    bool _hasStarted = false;
    bool _hasFailedToStart = false;
};

} // namespace Zeph
