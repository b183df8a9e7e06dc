using System.Collections.Generic;
using Zeph.Engine;
using Zeph.I18n;

public static class Widgets
{
    [Test]
    public static void TheGalleryAnswersToItsUser() => SampleApp.Run(UseGallery);

    static void UseGallery()
    {
        Transform stage = Toolkit.Stage().Transform;
        stage.GetComponent<Canvas>().ScaleFactor = 0.5f;
        WidgetGallery.Open(stage);
        TestHost.StepFrames(1);
        Transform root = stage.GetChild(0);
        var subtitle = root.Find("Effects/Subtitle").GetComponent<Text>();

        User.Click(root.Find("Masks/Hollow/Button"));
        Assert.Equal("1", root.Find("Masks/Hollow/Button/Label").GetComponent<Text>().Value);
        User.Drag(root.Find("Pager"), new Vector2(-125, 0));
        TestHost.StepSeconds(1.5f);
        Assert.Contains(Lang.Get("翻到第 {0} 页", 2), subtitle.Value);

        var list = root.Find("List").GetComponent<CellScrollRect>();
        list.verticalNormalizedPosition = 1;
        TestHost.StepSeconds(0.5f);
        Transform last = list.content.GetChild(list.content.ChildCount - 1);
        Assert.Equal(Lang.Get("第 {0} 项", 100000), last.GetComponentInChildren<Text>().Value);
    }

    [Test]
    public static void PassEventCountsItsRunsAndLetsTheTouchThrough()
    {
        Component stage = Toolkit.Stage();
        var calls = new List<string>();
        Toolkit.Add<Button>(stage).OnClick.AddListener(() => calls.Add("click"));
        var layer = Toolkit.Add<PassEvent>(stage);
        layer.SetListener(7, () => calls.Add("lost"), 5);
        layer.SetListener(3, () => calls.Add("once"));
        layer.SetListener(3, () => calls.Add("never"), 0);
        layer.SetListener(7, () => calls.Add("always"), -1, true);
        User.Click(layer);
        User.Click(layer);
        Assert.Items("once,always,click,always,click", calls);

        calls.Clear();
        Toolkit.Add<Image>(stage);
        User.Click(layer);
        Assert.Items("", calls);
    }

    [Test]
    public static void AnItemHandsItsDragToAScrollView()
    {
        var view = Toolkit.Add<ScrollRect>(Toolkit.Stage());
        var item = Toolkit.Add<ItemDrag>(view);
        view.Content = (RectTransform)item.Transform;
        view.Movement = MovementType.Unrestricted;
        int ends = 0;
        item.SetEndDragAction(() => ++ends);
        User.Drag(item, new Vector2(20, 0));
        item.SetScrollRect(view);
        User.Drag(item, new Vector2(20, 0));
        Assert.Equal(1, ends);
        Assert.Near(20, view.Content.AnchoredPosition.x, 0.01);
    }
}
