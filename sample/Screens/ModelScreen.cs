using System;
using Zeph.Engine;
using Zeph.I18n;

/// <summary>
/// A tower on a 3-D stage. Turning, the shadow, the billboard, the sparks and the blur are components of the template;
/// this class only says what the presses and buttons do.
/// </summary>
public static class ModelScreen
{
    /// <summary>The stage fills the screen, so the canvas around `parent` is hidden until the player goes back.</summary>
    public static void Open(Transform parent, Action closed = null)
    {
        Canvas menu = parent.GetComponentInParent<Canvas>();
        menu.SceneObject.SetActive(false);
        Transform stage = ZPResources.LoadInstance("Stage/ModelScreen").Transform;

        Text caption = Find<Text>(stage, "Canvas/Caption");
        ModelClick tower = Find<ModelClick>(stage, "Tower");
        ModelAlpha fade = Find<ModelAlpha>(stage, "Tower");
        tower.ClickCallback = position =>
        {
            caption.Value = Lang.Get("点中了");
            Find<Animation>(stage, "Tower").Play();
        };
        tower.LongClickCallBack = position =>
        {
            caption.Value = Lang.Get("按住了");
            fade.SetAlpha(0.4f);
        };
        tower.BreakLongClickCallback = position =>
        {
            caption.Value = Lang.Get("松开了");
            fade.SetAlpha(1);
        };

        BlurBg window = Find<BlurBg>(stage, "Canvas/Window");
        Find<Button>(stage, "Canvas/Details").OnClick.AddListener(() => window.SetVisible(true));
        Find<Button>(stage, "Canvas/Window/Panel/Close").OnClick.AddListener(() => window.SetVisible(false));
        Find<Button>(stage, "Canvas/Back").OnClick.AddListener(() =>
        {
            Zeph.Engine.Object.Destroy(stage.SceneObject);
            menu.SceneObject.SetActive(true);
            closed?.Invoke();
        });
    }

    static T Find<T>(Transform stage, string path) where T : Component => stage.Find(path).GetComponent<T>();
}
