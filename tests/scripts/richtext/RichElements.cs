using System;
using System.Collections.Generic;
using System.Linq;
using Zeph.Engine;
using Kind = RichTextComponentType;

/// <summary>The element engine, with the pools that a game keeps for it.</summary>
public static class RichElements
{
    static readonly Color Red = new Color(1, 0, 0, 1), Blue = new Color(0, 0, 1, 1);
    static readonly ILRDictionary<Kind, Pool<SceneObject>> Pools = new ILRDictionary<Kind, Pool<SceneObject>>();
    static readonly List<string> Events = new List<string>();
    static Transform _store;
    static RectTransform _root;
    static int _made;

    static void SetUp(float width, float height)
    {
        UiHost.SetUp();
        _store = new SceneObject("Store").Transform;
        _root = (RectTransform)Toolkit.Add<CanvasGroup>(Toolkit.Stage()).Transform;
        _root.SizeDelta = new Vector2(width, height);
    }

    static SceneObject Make(Kind kind)
    {
        ++_made;
        var element = new RichElement();
        if (kind == Kind.Http)
            return element.Create(HelpRichType.HelpHttlp);
        return kind == Kind.Img ? element.Create<Image>() : element.Create<Text>();
    }

    static void AddPool(Kind kind)
    {
        Events.Add("pool " + kind);
        Pools.Add(kind, PoolFactory.Create(() => Make(kind), null, null, Zeph.Engine.Object.DestroyImmediate, 1));
    }

    static float Show(string text, RichTextLayoutType layout = RichTextLayoutType.LeftTop, string sizes = "20",
        string colors = "ff0000")
    {
        SceneObject root = _root.SceneObject;
        return root.RTES(text, sizes, colors,
            () => root.Clear((kind, piece) => RichTextPoolExtension.PutRichText(kind, piece, Pools, _store)),
            kind => RichTextPoolExtension.GetRichText(kind, Pools, AddPool),
            (element, parameter, link, name) => element.SetHttpCallback(() => Events.Add(name + parameter + link)),
            layout, 4, true);
    }

    static string Image(int width, int height) => new RIE("UI/Panel", new Vector2(width, height)).ToHtml();
    static RectTransform Piece(int index) => (RectTransform)_root.GetChild(index);
    static IEnumerable<RectTransform> Pieces() => Enumerable.Range(0, _root.ChildCount).Select(Piece);
    static string Pair(Vector2 value) => value.x + " " + value.y;
    static string Place(RectTransform piece) => piece.LocalPosition.x + " " + piece.LocalPosition.y;

    [Test]
    public static void RowsWrapAndAreAligned()
    {
        SetUp(100, 200);
        string text = Image(20, 10) + "<tab 10>" + Image(30, 20) + Image(50, 30) + "\n" + Image(40, 10);
        var layouts = new Dictionary<RichTextLayoutType, string>
        {
            { RichTextLayoutType.LeftTop, "10 -10,45 -10,25 -39,20 -63" },
            { RichTextLayoutType.LeftMiddle, "10 -76,45 -76,25 -105,20 -129" },
            { RichTextLayoutType.Middle, "30 -76,65 -76,45 -105,40 -129" },
            { RichTextLayoutType.RightTop, "" },
        };
        foreach (var layout in layouts)
        {
            // The image that wraps counts for the row that it ends as well.
            Assert.Equal(30f + 4 + 30 + 4 + 10, Show(text, layout.Key));
            TestHost.StepFrames(1);
            Assert.Items(layout.Value, Pieces().Where(piece => piece.GetComponent<Image>() != null).Select(Place));
        }
        Assert.Equal("-50 100", Place(_root));
    }

    [Test]
    public static void ElementsShrinkUnlessTheRootMayGrow()
    {
        SetUp(200, 50);
        string text = "a" + Image(52, 26) + Image(2, 2) + "\n" + Image(26, 26);
        Assert.Equal(50f, Show(text));
        Assert.Equal(17, Piece(0).GetComponent<Text>().FontSize);
        Assert.Equal("46 23", Pair(Piece(1).SizeDelta));
        Assert.Equal("2 2", Pair(Piece(2).SizeDelta));

        _root.SceneObject.AddComponent<ContentSizeFitter>();
        Assert.Equal(56f, Show(text));
        Assert.Equal(50f, Show(Image(40, 100)));
        TestHost.StepFrames(1);
        Assert.Equal("20 50", Pair(Piece(0).SizeDelta));
    }

    [Test]
    public static void LinksAreClickedAndPiecesGoBackToTheirPools()
    {
        SetUp(400, 100);
        RichElement.CounterFunc = (path, count) => Events.Add(path + count);
        var list = new List<RBase>
        {
            new RTE("a😀", 20, Red), new RIE("UI/Panel", new Vector2(30, 30)), new RAE("go", 24, Blue, "OnGo", "7"),
        }.RTESFromList();
        Show(list.Item1, RichTextLayoutType.LeftTop, list.Item2, list.Item3);
        Assert.Items("a,😀,,g,o", Pieces().Select(piece => piece.GetComponent<Text>()?.Value));
        Assert.Equal(Red, Piece(0).GetComponent<Text>().Color);
        Assert.Equal(Blue, Piece(3).GetChild(0).GetComponent<Image>().Color);
        Assert.Equal("0 -19", Place((RectTransform)Piece(3).GetChild(0)));
        TestHost.StepFrames(1);
        User.Click(Piece(4));

        Show(RAE.ToFormat("up", "OnUp", "8") + "b");
        TestHost.StepFrames(1);
        User.Click(Piece(0));
        Assert.Items("pool Text,pool Img,UI/Panel1,pool Http,OnGo7go,OnUp8up", Events);
        Assert.Equal(5, _made);

        RichTextPoolExtension.DestroyAll(Pools, _store);
        Show("<tab 5>");
        TestHost.StepFrames(1);
        Assert.True(_store == null);
        Assert.Equal(1, _root.ChildCount);
    }

    [Test]
    public static void ALinkLinesUpWithItsNeighboursAndItsUnderlineShrinksWithIt()
    {
        SetUp(400, 15);
        Show("a" + RAE.ToFormat("W", "OnTap", "1"));
        var underline = (RectTransform)Piece(1).GetChild(0);
        Assert.True(Piece(1).GetComponent<Text>().FontSize < 20);
        Assert.Equal(Piece(0).GetComponent<Text>().Alignment, Piece(1).GetComponent<Text>().Alignment);
        Assert.Equal(Piece(1).SizeDelta.x, underline.SizeDelta.x);
    }

    [Test]
    public static void PiecesThatAPlainTextHasDoomedAreNotReused()
    {
        SetUp(400, 100);
        Show("a<tab 4>");
        Show("plain");
        Show("b<tab 4>");
        TestHost.StepFrames(1);
        Assert.Items("b,", Pieces().Select(piece => piece.GetComponent<Text>()?.Value));
    }

    public static void Note(string first, string second) => Events.Add(first + second);

    [Test]
    public static void AClickCanInvokeADescribedMethod()
    {
        var element = new RichElement();
        element.Create(HelpRichType.HelpHttlp);
        element.AttachParent(Toolkit.Stage().SceneObject);
        element.SetHttpCallback(null, typeof(RichElements).GetMethod("Note"), new[] { "a", "b" });
        TestHost.StepFrames(1);
        User.Click(element.GetText());
        Assert.Items("ab", Events);
    }

    [Test]
    public static void ATextWithoutLabelsGoesIntoTheRootsOwnText()
    {
        SetUp(400, 100);
        Show("a<tab 4>");
        Zeph.Engine.Object.DestroyImmediate(_root.GetComponent<Image>());
        float height = Show("a|b|c", RichTextLayoutType.RightMiddle, "20|30", "FF0000|#00ff00");
        TestHost.StepFrames(1);
        var text = _root.GetComponent<Text>();
        Assert.Equal("<color=#ff0000><size=20>a</size></color><color=#00ff00><size=30>b</size></color>" +
            "<color=#ff0000><size=20>c</size></color>", text.Value);
        Assert.Equal(TextAnchor.MiddleRight, text.Alignment);
        Assert.Equal(text.PreferredHeight, height);
        Assert.Equal(0, _root.ChildCount);
    }

    [Test]
    public static void MisuseIsReported()
    {
        SetUp(100, 100);
        Assert.Throws<FormatException>(() => Show("a<tab 4>", sizes: ""));
        Assert.Throws<Exception>(() => Show("a<tab 4>", colors: "red"), "传入的颜色格式不正确");
        Assert.Throws<Exception>(() => Show("a", colors: "#ff00aa80"), "传入的颜色格式不对");
        Assert.Throws<Exception>(() => Show("a", colors: ""), "传入的颜色不能为空");
        Assert.Throws<Exception>(() => new RichElement().AttachParent(_root.SceneObject), "试图绑定一个未实例化的节点");
        Assert.Throws<KeyNotFoundException>(() => RichTextPoolExtension.GetRichText(Kind.Img, Pools, kind => { }));
        Assert.Throws<NullReferenceException>(() => new List<RBase> { new RTE { type = RBaseType.Image } }.RTESFromList());

        var element = new RichElement();
        element.Create(HelpRichType.HelpHttlp);
        element.SetTextColor("ff000080");
        element.SetHttpUnderlineColor("ff000080");
        Assert.Equal(new Color(0, 0, 128 / 255f, 1), element.GetText().Color);
        Assert.Equal(Red, element.GetMe().Transform.GetChild(0).GetComponent<Image>().Color);
    }

    static string Written(params RBase[] elements)
    {
        var list = elements.ToList().RTESFromList();
        return string.Join(" ; ", list.Item1, list.Item2, list.Item3, list.Item4);
    }

    [Test]
    public static void DescriptorsAreWrittenAsSegments()
    {
        UiHost.SetUp();
        RTE ab = new RTE("ab", 20, Red), cd = new RTE("cd", 20, Red);
        var image = new RIE("i/a", new Vector2(30, 30));
        Assert.Equal(" ; 24 ; #000000 ; False", Written());
        Assert.Equal("abab|cd ; 20|20 ; ff0000|ff0000 ; False", Written(ab, ab, cd));
        Assert.Equal("<img=i/a size=30,30> ; 24 ; #000000 ; True", Written(image));
        Assert.Equal("<img=i/a size=30,30>ab cd|<http callback=OnGo param=7>go</http> ; 20|20 ; #ff0000|#0000ff ; True",
            Written(image, ab, new RTE(" ", 9, Blue), cd, new RAE("go", 20, Blue, "OnGo", "7")));
        Assert.Equal("<size=20><color=#FF0000>ab</color></size>", ab.ToHtmlComplex());
        Assert.Equal(ZPResources.Load<Sprite>("UI/Panel").Rect.width, new RIE("UI/Panel", new Vector2(0, 0)).size.x);

        string color = "FF00AA";
        RichTextHelperExtension.CheckHexColor(ref color);
        Assert.Equal("#ff00aa", color);
    }
}
