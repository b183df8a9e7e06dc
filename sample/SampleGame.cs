using Zeph.Engine;

/// <summary>The entry class. Zeph makes one, calls Start, and needs each of the six methods after it.</summary>
public class SampleGame
{
    public void Start()
    {
        ZPDefaultExceptionHandle.Init(Application.Quit, PlatformSdk.GetInstance(), null, null, null);
        Zeph.Engine.Object.Destroy(SceneObject.Find("/Background"));
        new Shell(new Session());
    }

    public void Update() { }
    public void LateUpdate() { }
    public void OnApplicationFocus(bool hasFocus) { }
    public void OnApplicationPause(bool isPaused) { }
    public void OnApplicationQuit() { }
    public void OnDestroy() { }
}
