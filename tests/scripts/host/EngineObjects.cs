using System;
using System.Collections;
using System.Collections.Generic;
using Zeph.Engine;
using Object = Zeph.Engine.Object;

public static class EngineObjects
{
    [Test]
    public static void AScriptBuildsAndSearchesAHierarchy()
    {
        var root = new SceneObject("root");
        RectTransform panel = new SceneObject("panel").AddComponent<RectTransform>();
        panel.SetParent(root.Transform, false);
        panel.AnchoredPosition = new Vector2(3, 4);

        Assert.Same(panel, root.Transform.Find("panel"));
        Assert.Same(root, SceneObject.Find("root"));
        Assert.Items("root,panel", root.GetComponentsInChildren<Transform>());
        Assert.Null(root.GetComponent<RectTransform>());
        Assert.Equal(new Vector3(3, 4), Object.Instantiate(root).GetComponentInChildren<RectTransform>().Position);
        Assert.Throws<IndexOutOfRangeException>(() => root.Transform.GetChild(1));
    }

    [Test]
    public static void ADestroyedObjectEqualsNullAndThrows()
    {
        var doomed = new SceneObject("doomed");
        Transform transform = doomed.Transform;
        var known = new HashSet<SceneObject> { doomed };
        Object.Destroy(doomed);
        Assert.True(doomed != null);
        TestHost.StepFrames();

        Assert.True(doomed == null && !transform && known.Remove(doomed));
        Assert.Throws<NullReferenceException>(() => transform.Position = Vector3.One, "destroyed");
        Assert.Throws<NullReferenceException>(() => Object.Instantiate(doomed));
    }

    [Test]
    public static void RotationsAgreeWithTheEngines()
    {
        Transform transform = new SceneObject().Transform;
        var point = new Vector3(1, 2, 3);
        transform.EulerAngles = new Vector3(30, 200, 45);
        Assert.Near(0, Vector3.Distance(transform.TransformPoint(point), Quaternion.Euler(30, 200, 45) * point));

        transform.LookAt(point);
        Assert.Near(0, Quaternion.Angle(transform.Rotation, Quaternion.LookRotation(point)), 1e-2);
        transform.Rotation = Quaternion.Slerp(Quaternion.Euler(0, 350, 0), Quaternion.Euler(0, 70, 0), 0.25f);
        Assert.Near(10, transform.EulerAngles.y, 1e-2);
    }

    [Test]
    public static void TheEverydaySurfaceOfTheEngineAnswers()
    {
        var texture = new Texture2D(2, 1);
        texture.SetPixels32(new Color32[] { Color.Red, Color.Blue });
        Assert.Equal(Color.Blue, texture.GetPixel(1, 0));

        var camera = new SceneObject().AddComponent<Camera>();
        Vector3 middle = camera.WorldToScreenPoint(new Vector3(0, 0, 5));
        Assert.Equal(new Vector3(Screen.Width / 2f, Screen.Height / 2f, 5), middle);

        Preferences.SetInt("level", 4);
        Assert.Equal((4, false), (Preferences.GetInt("level"), Input.GetMouseButton(MouseButton.Left)));

        string heard = null;
        Log.MessageReceived += (text, stack, type) => heard = type + " " + text;
        Log.Warning(Vector2.Up);
        Assert.Equal("Warning (0.00, 1.00)", heard);
    }

    static IEnumerator Inner(List<string> steps)
    {
        yield return Wait.Seconds(0.5f);
        steps.Add("waited " + Time.FrameCount);
    }

    static IEnumerator Outer(Component host, List<string> steps)
    {
        yield return null;
        yield return Inner(steps);
        yield return host.StartRoutine(Inner(steps));
        yield return Wait.Until(() => Time.FrameCount >= 70);
        throw new FormatException("in frame " + Time.FrameCount);
    }

    [Test]
    public static void AnIteratorRunsAsARoutine()
    {
        Component host = new SceneObject().Transform;
        var steps = new List<string>();
        Routine outer = host.StartRoutine(Outer(host, steps));
        host.StartRoutine(Inner(steps)).Stop();
        TestHost.StepFrames(80);

        Assert.Items("waited 31,waited 61", steps);
        Assert.Items("FormatException: in frame 70", TestHost.TakeLog(LogType.Exception));
        Assert.False(outer.IsRunning);
    }
}
