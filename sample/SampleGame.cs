using Zeph.Engine;

/// <summary>The entry class. Zeph makes one, calls Start, and needs each of the six methods after it.</summary>
public class SampleGame
{
    Session _session;
    int _screenWidth;
    int _screenHeight;

    public void Start()
    {
        ZPDefaultExceptionHandle.Init(Application.Quit, PlatformSdk.GetInstance(), null, null, null);
        Zeph.Engine.Object.Destroy(SceneObject.Find("/Background"));
        _session = new Session();
        new Shell(_session);
        _screenWidth = Screen.Width;
        _screenHeight = Screen.Height;
    }

    public void Update()
    {
        // A foldable opened or closed, or a split screen: the layout is fitted to the new shape, bars and all.
        if (Screen.Width == _screenWidth && Screen.Height == _screenHeight)
            return;
        _screenWidth = Screen.Width;
        _screenHeight = Screen.Height;
        ScreenAdapt.Resolution = AdaptResolution.Default;
        UiCamera.Camera.GetComponent<CameraAdapt>().UpdateAspect();
        BannerAdapter.SetBannerAdapter(!_session.HasLoggedIn);
    }

    public void LateUpdate() { }
    public void OnApplicationFocus(bool hasFocus) { }
    public void OnApplicationPause(bool isPaused) { }
    public void OnApplicationQuit() { }
    public void OnDestroy() { }
}
