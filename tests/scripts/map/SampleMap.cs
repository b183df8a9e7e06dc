using Zeph.Engine;

public static class SampleMap
{
    static T Find<T>(string path) where T : Component => SceneObject.Find(path).GetComponent<T>();

    static Vector2 PixelOf(float x, float y) =>
        Find<Camera>("View/Camera").WorldToScreenPoint(NewMapPlugin.MapToScreen(x, y));

    static Color ColorAt(float x, float y) =>
        Graphics.CaptureScreen().GetPixel((int)PixelOf(x, y).x, (int)PixelOf(x, y).y);

    static void Tap(float x, float y)
    {
        User.PressAt(PixelOf(x, y));
        User.Release();
    }

    [Test]
    public static void ATapSendsTheArmyAcrossTheBridge() => SampleApp.Run(() =>
    {
        new SceneObject("Events").AddComponent<EventSystem>();
        Canvas menu = new SceneObject("Menu").AddComponent<Canvas>();
        MapScreen.Open(menu.Transform);
        TestHost.StepFrames(2);
        Assert.True(ColorAt(8, 6).r > ColorAt(8, 4).r + 0.1f, "the territory to be filled");
        Assert.True(ColorAt(8, 4.56f).r > 0.9f, "a border around it");

        Text caption = Find<Text>("Canvas/Banner/Caption");
        Tap(9, 9);
        Assert.Equal("无法到达那里", caption.Value);
        Tap(13, 6);
        Assert.Equal("行军 11 格", caption.Value);
        Assert.True(ColorAt(11, 5).b > 0.9f, "the route to be marked on the bridge");
        TestHost.StepSeconds(1);
        Time.TimeScale = 20;
        TestHost.StepFrames(12);
        Assert.True(Find<SpriteRenderer>("Army").Transform.Position == NewMapPlugin.MapToScreen(13, 6));

        Vector2 before = PixelOf(13, 6);
        User.Drag(Find<EventTrigger>("Canvas/Surface"), new Vector2(-150, 0));
        Assert.True(PixelOf(13, 6).x < before.x - 100, "the map to follow the drag");
        Assert.Equal("行军 11 格", caption.Value);

        User.Click(Find<Button>("Canvas/Back"));
        Assert.True(caption == null && menu.SceneObject.ActiveSelf);
    });
}
