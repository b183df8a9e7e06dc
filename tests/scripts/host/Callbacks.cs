using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text.RegularExpressions;
using System.Threading;
using Zeph.Data;
using Zeph.Engine;
using Zeph.Protobuf;

/// <summary>The shapes of callback that games are written against, whether or not a bound member takes them.</summary>
public static class Callbacks
{
    class Hero
    {
    }

    class Message : IMessage
    {
        public void MergeFrom(CodedInputStream input) { }
        public void WriteTo(CodedOutputStream output) { }
        public int CalculateSize() => 0;
    }

    // Each of these makes a function of the signature that its arguments spell, calls it and compares what comes out.
    static void Echoes<T>(T expected, T actual) => Assert.True(EqualityComparer<T>.Default.Equals(expected, actual));
    static void Takes<A>(A a) => new Action<A>(p => Echoes(a, p))(a);
    static void Takes<A, B>(A a, B b) => new Action<A, B>((p, q) => Echoes((a, b), (p, q)))(a, b);
    static void Takes<A, B, C>(A a, B b, C c) => new Action<A, B, C>((p, q, r) => Echoes((a, b, c), (p, q, r)))(a, b, c);

    static void Takes<A, B, C, D>(A a, B b, C c, D d) =>
        new Action<A, B, C, D>((p, q, r, s) => Echoes((a, b, c, d), (p, q, r, s)))(a, b, c, d);

    static void Gives<R>(R result) => Echoes(result, new Func<R>(() => result)());
    static void Gives<A, R>(A a, R result) => Echoes(result, new Func<A, R>(p => { Echoes(a, p); return result; })(a));

    static void Gives<A, B, R>(A a, B b, R result) =>
        Echoes(result, new Func<A, B, R>((p, q) => { Echoes((a, b), (p, q)); return result; })(a, b));

    static readonly Hero hero = new Hero();
    static readonly IMessage message = new Message();
    static readonly Vector2 point = new Vector2(1, 2);
    static readonly Vector3 place = new Vector3(1, 2, 3);
    static readonly Color tint = new Color(1, 0, 1, 1);
    static readonly Vertex vertex = new Vertex { Position = place, Uv3 = point };
    static readonly Vertex[] quad = { vertex };
    static readonly List<Hero> heroes = new List<Hero> { hero };

    [Test]
    public static void FunctionsWithoutAResultTakeTheirArguments()
    {
        var image = Toolkit.Add<Image>(Toolkit.Stage());
        var mesh = new MeshBuilder();
        Action plain = () => { };

        Takes("a"); Takes(1); Takes(1f); Takes(1u); Takes(1ul); Takes(true); Takes(new byte[1]); Takes(plain);
        Takes("a", "b"); Takes("a", 1); Takes("a", 1f); Takes(1, "a"); Takes(1, 2); Takes(1, true);
        Takes(true, false); Takes(true, false, true); Takes("a", plain); Takes(true, plain);
        Takes(hero); Takes(heroes); Takes(Json.Read<JsonValue>("1")); Takes(default(IAsyncResult));
        Takes(message); Takes(new RepeatedField<IMessage>()); Takes(message, image.Transform, message);

        Takes(point); Takes(place); Takes(tint); Takes(point, hero); Takes(point, 1);
        Takes(image.SceneObject); Takes(image.SceneObject, point); Takes(image.Transform);
        Takes("a", "b", LogType.Warning); Takes(new Scene { Name = "a" }, LoadSceneMode.Additive);
        Takes(image); Takes(image, "a"); Takes(new Dropdown.Option("a")); Takes("a", default(Material), 1, tint);
        Takes(default(BaseEventData)); Takes(default(PointerEventData));
        Takes(mesh); Takes(mesh, quad, quad.ToList()); Takes(mesh, quad, quad.ToList(), 1f); Takes(quad, 1);

        Takes(default(AlertYesNo)); Takes(default(AlertCustom));
        Takes(default(ZPSocket), "a"); Takes(default(ZPSocket), new NetMessage()); Takes(default(ZPSocket), 1, "a");
        Takes(new P_CommonReceiveData()); Takes("a", true, (UpdateType)1);
        Takes(new RichElement(), "a", "b", "c"); Takes((RichTextComponentType)1); Takes<RBase>(new RTE());
        Takes(new PathNodeInfo()); Takes(new PathNodeInfo(), new PathNode()); Takes(new Loc_StraightHeroInfo());
        Takes(new Loc_RouteHeroInfo()); Takes(new Loc_RouteHeroInfo(), new Loc_RouteHeroStatus());
    }

    [Test]
    public static void FunctionsGiveTheirResults()
    {
        var button = Toolkit.Add<Button>(Toolkit.Stage());
        var numbers = new List<int> { 1 };
        var weight = new KeyValuePair<uint, float>(1, 2);
        var entry = new KeyValuePair<int, Hero>(1, hero);

        Gives("a"); Gives(1); Gives(1f); Gives(true); Gives(point); Gives(place); Gives(tint); Gives(hero);
        Gives(message); Gives(button.SceneObject); Gives(button.Transform); Gives(button.GetComponent<Image>());

        Gives(1, true); Gives(1u, true); Gives("a", true); Gives(hero, true); Gives(message, true); Gives(button, true);
        Gives(button.Transform, true); Gives((RectTransform)button.Transform, true); Gives(Json.Read<JsonValue>("1"), true);

        Gives(1, 2, -1); Gives(1f, 2f, -1); Gives("a", "b", -1); Gives(hero, hero, 1); Gives(message, message, 1);
        Gives(button, button, 1); Gives(heroes, heroes, 1); Gives(numbers, numbers, 1);

        Gives(1, 2); Gives("a", 1); Gives(hero, 1); Gives(hero, hero); Gives(Regex.Match("a", "a"), "b");
        Gives(message, 1); Gives(message, 1u); Gives(message, message); Gives(weight, 1); Gives(weight, 1f);
        Gives(quad, 1, vertex); Gives(vertex, 1, vertex);
        Gives(entry, button, hero); Gives(entry, new[] { button }.AsEnumerable());
        Gives((RichTextComponentType)1, button.SceneObject); Gives((RichTextComponentType)1, button.SceneObject, true);
    }

    static void Finds<T>(T item) => Assert.Equal(1, new List<T> { default(T), item }.FindIndex(p => Equals(p, item)));

    static void Sorts<T>(T item)
    {
        var items = new List<T> { default(T), item };
        items.Sort((p, q) => Equals(q, item).CompareTo(Equals(p, item)));
        Echoes(item, items[0]);
    }

    [Test]
    public static void TheBaseLibraryCallsBack()
    {
        var button = Toolkit.Add<Button>(Toolkit.Stage());
        Finds(1); Finds(1u); Finds("a"); Finds(hero); Finds(message);
        Finds(button); Finds(button.Transform); Finds((RectTransform)button.Transform);
        Sorts(1); Sorts(1f); Sorts("a"); Sorts(hero); Sorts(message); Sorts(button); Sorts(heroes); Sorts(new List<int>());

        Assert.Items("1,2", Array.ConvertAll(new[] { "1", "2" }, text => int.Parse(text)));
        Assert.Equal(5, new Dictionary<uint, float> { { 1, 2.5f }, { 2, 3 } }.Sum(pair => (int)pair.Value));
        Assert.Equal("a<1>", Regex.Replace("a1", @"\d", match => "<" + match.Value + ">"));

        int read = 0;
        var stream = new MemoryStream(new byte[3]);
        var thread = new Thread(
            () => stream.BeginRead(new byte[8], 0, 8, result => Volatile.Write(ref read, stream.EndRead(result)), null));
        thread.Start();
        thread.Join();
        TestHost.StepUntil(() => Volatile.Read(ref read) == 3);
    }

    [Test]
    public static void TheEngineCallsBack()
    {
        var seen = new List<object>();
        Log.MessageReceived += (text, stack, type) => seen.Add(text + type);
        Log.Info("a");

        Scene.Loaded += (scene, mode) => seen.Add(scene.Name + mode);
        Scene.Load(new SceneObject("City"), LoadSceneMode.Additive);

        Scheduler.Instance.CreateScheduler(0, 1, 0, () => seen.Add("timer"));
        TestHost.StepFrames(3);
        Assert.Items("a" + LogType.Log + ",CityAdditive,timer", seen);

        var ends = (whole: 0, real: 0f, point: default(Vector2), place: default(Vector3), tint: default(Color));
        Tweens.To(() => ends.whole, value => ends.whole = value, 4, 0.1f).OnComplete(() => seen.Clear());
        Tweens.To(() => ends.real, value => ends.real = value, 0.5f, 0.1f);
        Tweens.To(() => ends.point, value => ends.point = value, point, 0.1f);
        Tweens.To(() => ends.place, value => ends.place = value, place, 0.1f);
        Tweens.To(() => ends.tint, value => ends.tint = value, tint, 0.1f);
        TestHost.StepSeconds(0.2);
        Assert.Equal((4, 0.5f, point, place, tint), ends);
        Assert.Equal(0, seen.Count);
    }

    [Test]
    public static void ControlsCallBack()
    {
        var stage = Toolkit.Stage();
        var seen = new List<object>();

        var button = Toolkit.Add<Button>(stage);
        button.OnClick.AddListener(() => seen.Add("click"));
        button.SceneObject.AddComponent<EventTrigger>().Add(EventTriggerType.PointerDown, data => seen.Add("down"));
        User.Click(button);

        var toggle = Toolkit.Add<Toggle>(stage);
        toggle.IsOn = false;
        toggle.OnValueChanged.AddListener(isOn => seen.Add(isOn));
        toggle.IsOn = true;

        var slider = Toolkit.Add<Slider>(stage);
        slider.OnValueChanged.AddListener(value => seen.Add(value));
        slider.Value = 1;

        var dropdown = Toolkit.Add<Dropdown>(stage);
        dropdown.Options = new[] { new Dropdown.Option("low"), new Dropdown.Option("high") };
        dropdown.OnValueChanged.AddListener(index => seen.Add(dropdown.Options[index].Text));
        dropdown.Value = 1;

        Assert.Items("down,click,True,1,high", seen);
    }
}
