using System;
using System.Collections.Generic;
using Zeph.Engine;

public static class Hypertext
{
    static readonly List<string> Events = new List<string>();

    static HyperlinkText Label()
    {
        UiHost.SetUp();
        var label = Toolkit.Add<HyperlinkText>(Toolkit.Stage());
        label.Alignment = TextAnchor.MiddleCenter;
        return label;
    }

    [Test]
    public static void ListenersAreAddedOrReplaced()
    {
        HyperlinkText label = Label();
        Assert.Same(label, label.Transform.Parent.Find<HyperlinkText>("HyperlinkText"));
        label.Value = "Shop".ToHyperTextLink("open", "FF0000");
        label.SetHyperlinkListener((index, url) => Events.Add("replaced"), true);
        label.SetHyperlinkListener((index, url) => Events.Add(index + url), true);
        label.SetHyperlinkListener((index, url) => Events.Add("added"), false);
        label.SetPointerDownListener(point => Events.Add("down"), true);
        label.SetPointerUpListener(point => Events.Add("up"), true);
        TestHost.StepFrames(1);
        User.Click(label);
        Assert.Items("down,up,0open,added", Events);
    }

    [Test]
    public static void PicturesAreFilledAFrameAfterTheRebuild()
    {
        HyperlinkText.CounterFunc = (path, count) => Events.Add(path);
        HyperlinkText label = Label();
        label.FillEmoji((image, path) => Events.Add(image.Name + " " + path), true);
        label.FillCustom((box, key) => Events.Add(box.Name + " " + key + " " + box.SizeDelta.x), true);
        label.Value = "UI/Panel".ToHyperTextCustom() + "{0x03|10|30=glow}";
        TestHost.StepFrames(1);
        Assert.Items("Emoji/Default/default_mat,Emoji/Default/default_config", Events);
        Events.Clear();
        TestHost.StepFrames(1);
        Assert.Items("emoji_0 UI/Panel,custom_0 glow 30", Events);

        Events.Clear();
        label.AutoFillEmoji = true;
        label.Value = "{0x02=UI/Control}";
        TestHost.StepFrames(2);
        Assert.Items("UI/Control", Events);
        Assert.Same(ZPResources.Load<Sprite>("UI/Control"), label.Transform.Find<Image>("emoji_0").Sprite);
        Assert.Equal(0f, label.Transform.Find("custom_0").LocalScale.x);
    }

    [Test]
    public static void WithoutAnEmojiTypeEmojiStayText()
    {
        HyperlinkText label = Label();
        label.Value = "{1f600|90}";
        Assert.Equal(90f, label.PreferredWidth);
        label.EmojiType = "";
        Assert.True(label.PreferredHeight < 90);
        label.EmojiType = "Missing";
        Assert.Throws<Exception>(() => label.Value = "😀", "emoji/missing/missing_mat");
    }

    [Test]
    public static void MeshCallbacksCanBeWritten()
    {
        Action<MeshBuilder, Vertex[], List<Vertex>, float> lift = (builder, source, lifted, height) =>
        {
            foreach (Vertex vertex in source)
                builder.AddVertex(new Vertex { Position = vertex.Position + new Vector3(0, height, 0) });
            lifted.Add(builder.GetVertex(builder.VertexCount - 1));
        };
        var result = new List<Vertex>();
        lift(new MeshBuilder(), new[] { new Vertex { Position = new Vector3(1, 2, 0) } }, result, 3);
        Assert.Equal(new Vector3(1, 5, 0), result[0].Position);
        Assert.True(new List<HyperlinkText.HrefInfo>().IsEmpty());
    }
}
