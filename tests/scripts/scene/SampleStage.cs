using Zeph.Engine;
using Zeph.I18n;

public static class SampleStage
{
    static T Find<T>(string path) where T : Component => SceneObject.Find(path).GetComponent<T>();

    static Color PixelAt(Vector3 point) => Graphics.CaptureScreen().GetPixel((int)point.x, (int)point.y);

    [Test]
    public static void TheTowerAnswersAndTheWindowCoversIt() => SampleApp.Run(() =>
    {
        new SceneObject("Events").AddComponent<EventSystem>();
        Canvas menu = new SceneObject("Menu").AddComponent<Canvas>();
        ModelScreen.Open(menu.Transform);
        TestHost.StepSeconds(1.2);
        Text caption = Find<Text>("Canvas/Caption");
        Vector3 wall = Camera.Main.WorldToScreenPoint(new Vector3(0, 1.3f, 0));
        Assert.True(PixelAt(wall).r > PixelAt(wall).g);

        User.PressAt(new Vector2(wall.x, wall.y));
        User.Release();
        Assert.Equal(Lang.Get("点中了"), caption.Value);
        User.PressAt(new Vector2(wall.x, wall.y));
        TestHost.StepSeconds(0.3);
        Assert.True(PixelAt(wall).r < PixelAt(wall).g, "the grass to show through");
        User.Release();

        User.Click(Find<Button>("Canvas/Details"));
        TestHost.StepFrames();
        Assert.True(Find<RawImage>("Canvas/Window").Texture != null);
        User.Click(Find<Button>("Canvas/Window/Panel/Close"));
        User.Click(Find<Button>("Canvas/Back"));
        Assert.True(caption == null && menu.SceneObject.ActiveSelf);
    });
}
