using System;
using System.Collections.Generic;
using System.Linq;
using Zeph.Engine;

public static class Extensions
{
    static Transform Node(string name, Transform parent = null)
    {
        var node = new SceneObject(name);
        node.AddComponent<Image>();
        node.Transform.SetParent(parent);
        return node.Transform;
    }

    [Test]
    public static void ADialogIsChainedClickedAndSafeToCloseAgain()
    {
        UiHost.SetUp();
        bool confirmed = false;
        AlertOk dialog = Alert.Ok("{0} gold", 5).SetButtonText("Take").SetCallback(() => confirmed = true);
        Assert.Equal("5 gold", dialog.AlertText.Value);
        Assert.Equal("Take", dialog.Transform.FindText("Box/Ok/Label").Value);

        UiHost.ClickPart(dialog, "Box/Ok");
        Assert.True(confirmed && dialog == null);
        dialog.Close();
        Assert.Equal("{plain}", Alert.YesNo("{plain}").AlertText.Value);
        Assert.Equal("3 left", MessageManager.Show("{0} left", 3).SetFontSize(30).Text.Value);
    }

    [Test]
    public static void LookupsFollowTheirOwnRules()
    {
        Transform a = Node("A"), b = Node("B", a), d = Node("D", b);
        Node("C", a).SceneObject.SetActive(false);

        Assert.Same(d.SceneObject, a.Find<SceneObject>("B/D"));
        Assert.Null(a.FindButton("B", false));
        Assert.Throws<Exception>(() => a.FindImage("B/X"), "Can't find the child: A/B/X");
        Assert.Throws<Exception>(() => a.Find<Button>(0), "Can't find the component: A/B - Zeph.Engine.Button");
        Assert.Items("B,D,C", a.GetComponentCacheListInChildren<Image>().Select(image => image.Name));
        Assert.Null(a.GetChildByName("C"));
        Assert.True(a.SceneObject.GetChildByName("C") != null && a.TotalFind<Image>("C") != null);

        a.RemoveChildByName("D");
        TestHost.StepFrames(1);
        Assert.Equal(0, b.ChildCount);
    }

    [Test]
    public static void TheCacheAddsOnceAndForgetsWhatWasDestroyed()
    {
        Transform a = Node("A"), b = Node("B", a);
        Assert.Null(a.GetComponentCache<Button>(path: "B"));
        Button button = a.GetComponentCache<Button>(true, "B");
        Assert.Same(button, b.SceneObject.GetComponentCache<Button>(true));
        Assert.Same(button, a.GetComponentCacheInChildren<Button>());

        Zeph.Engine.Object.DestroyImmediate(button);
        Assert.False(b.TryGetComponentCache(out button));
    }

    [Test]
    public static void RectanglesArePlacedAndPlainTransformsRefused()
    {
        Transform parent = Node("Parent"), child = Node("Child");
        parent.AddChild(child);
        child.SetAnchorPos(new Vector2(1, 2));
        child.SetAnchorPosY(5);
        ((RectTransform)child).SetPivot(TextAnchor.MiddleRight, true);

        Assert.Equal(5, child.SceneObject.Layer);
        Assert.Equal(new Vector2(1, 5), child.AnchoredPosition());
        Assert.Equal(new Vector2(1, 0.5f), ((RectTransform)parent).Pivot);
        Assert.Throws<InvalidCastException>(() => new SceneObject("Plain").Transform.GetSizeDelta());
    }

    [Test]
    public static void ListenersReplaceOrJoinEarlierOnes()
    {
        var calls = new List<string>();
        var toggle = Toolkit.Add<Toggle>(Toolkit.Stage());
        toggle.OnValueChanged.SetListener(on => calls.Add("replaced"));
        toggle.OnValueChanged.SetListener(on => calls.Add("toggled"));
        toggle.SceneObject.GetComponentCache<Image>(true);
        toggle.SetListener(EventTriggerType.PointerDown, data => calls.Add("dropped"));
        toggle.SetListener(EventTriggerType.PointerClick, data => calls.Add("first"));
        toggle.SetListener(EventTriggerType.PointerClick, data => calls.Add("second"), false);
        Action<BaseEventData> removed = data => calls.Add("removed");
        toggle.SetListener<Toggle>(EventTriggerType.PointerClick, removed, false);
        toggle.RemoveListener<Toggle>(EventTriggerType.PointerClick, removed);
        UiHost.ClickPart(toggle, "");
        Assert.Items("toggled,first,second", calls);

        Text label = Toolkit.Add<Text>(toggle);
        label.Name = "Label";
        toggle.SetText("abcdef");
        toggle.ReplaceText("XY", 1, 3);
        Assert.Equal("aXYef", label.Value);
    }

    [Test]
    public static void ListElementsMove()
    {
        Action<string, Action<List<string>>> check = (expected, change) => {
            var list = new List<string> { "a", "b", "c", "d" };
            change(list);
            Assert.Items(expected, list);
        };
        check("b,c,a,d", list => list.MoveElement(0, 2));
        check("a,d,b,c", list => list.MoveElement(3, 1));
        check("b,c,d,a", list => list.MoveElement(0, int.MaxValue));
        check("c,a,b,d", list => list.MoveElement("c", "missing"));
        check("a,b,c,d", list => list.ExchangeElement("a", "missing"));
        Assert.True(((List<int>)null).IsEmpty() && ((string)null).IsEmpty());
    }

    [Test]
    public static void MarkupIsWrittenAsItIsRead()
    {
        Assert.Equal("{smile|40#7}", "smile".ToHyperTextEmoji("7", 40));
        Assert.Equal("{0x02|20|31#=icon/gold}", "icon/gold".ToHyperTextCustom("", 30.6f, 20));
        Assert.Equal("{0x01##FF0000#open=Shop}", "Shop".ToHyperTextLink("open", "FF0000"));
        Assert.Equal("{0x01#=Shop}", "Shop".ToHyperTextLink());
        Assert.Equal("{<material=u#FF0000>Go</material>}", "Go".ToHyperTextUnderLine(new Color(1, 0, 0, 1)));
        Assert.Equal("<size=20><color=#000000>a</color></size>", "a".ToRichTextColor().ToRichTextSize());
        Assert.Equal("{0x01#FF0000#=Shop}", UguiExtension.HyperTextFormat.GetLink("Shop", "FF0000"));
        Assert.Equal("<color=#000000>a</color>b", "ab".ReplaceRichTextColor(0, 1));
        Assert.Equal("<b>a</b>-<b>a</b>", "a-a".ReplaceRichTextBold(0, 1));
        Assert.Throws<ArgumentException>(() => "a".ReplaceRichTextBold(0, 0));

        Color color;
        Assert.True("#33669980".HTML_TRY_TO_RGB(out color));
        Assert.Equal("336699", color.RGB_TO_HTML());
    }
}
