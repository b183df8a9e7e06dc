using System;
using System.Collections.Generic;
using Zeph.Engine;

public static class Toolkit
{
    /// <summary>A canvas that answers to pointers.</summary>
    public static Component Stage()
    {
        var stage = new SceneObject("Stage");
        stage.AddComponent<EventSystem>();
        stage.AddComponent<Canvas>();
        return stage.AddComponent<GraphicRaycaster>();
    }

    /// <summary>A child of 100 by 100 in its parent's middle, with an image and a T.</summary>
    public static T Add<T>(Component parent) where T : Component
    {
        var child = new SceneObject(typeof(T).Name);
        if (!typeof(Graphic).IsAssignableFrom(typeof(T)))
            child.AddComponent<Image>();
        var component = child.AddComponent<T>();
        component.Transform.SetParent(parent.Transform, false);
        return component;
    }

    [Test]
    public static void ListenersAreAddedAndRemoved()
    {
        var button = Add<Button>(Stage());
        var label = Add<Text>(button);
        Action count = () => label.Value += "+";
        button.OnClick.AddListener(count);
        User.Click(button);
        button.OnClick.RemoveListener(count);
        User.Click(button);
        Assert.Equal("+", label.Value);
        Assert.True(label.PreferredWidth > 0);
    }

    [Test]
    public static void ATriggerHandsOverThePointersData()
    {
        var trigger = Add<EventTrigger>(Stage());
        var entry = new EventTrigger.Entry { EventId = EventTriggerType.Drag };
        float moved = 0;
        entry.Callback.AddListener(data => moved += ((PointerEventData)data).Delta.x);
        trigger.Triggers.Add(entry);
        User.Drag(trigger, new Vector2(30, 0));
        Assert.Near(41, moved);
    }

    [Test]
    public static void AFieldAsksTheScriptsValidator()
    {
        var field = Add<InputField>(Stage());
        field.TextComponent = Add<Text>(field);
        field.OnValidateInput = (text, position, character) => char.ToUpper(character);
        var changes = new List<string>();
        field.OnValueChanged.AddListener(changes.Add);
        User.Click(field);
        User.Type("ok");
        Assert.Items("O,OK", changes);
    }

    [Test]
    public static void AScrollViewReportsItsPosition()
    {
        var view = Add<ScrollRect>(Stage());
        view.Content = (RectTransform)Add<Image>(view).Transform;
        view.Content.SizeDelta = new Vector2(100, 300);
        float position = -1;
        view.OnValueChanged.AddListener(value => position = value.y);
        User.Drag(view, new Vector2(0, 50));
        Assert.Near(0.25, position);
    }

    [Test]
    public static void ScriptCodeRaisesEveryEventWithoutAPointer()
    {
        var stage = Stage();
        var seen = new List<string>();
        var button = Add<Button>(stage);
        button.OnClick.AddListener(() => seen.Add("clicked"));
        button.OnClick.Invoke();
        var toggle = Add<Toggle>(stage);
        toggle.OnValueChanged.AddListener(on => seen.Add("toggled " + on));
        toggle.OnValueChanged.Invoke(true);
        var dropdown = Add<Dropdown>(stage);
        dropdown.OnValueChanged.AddListener(index => seen.Add("chose " + index));
        dropdown.OnValueChanged.Invoke(2);
        var field = Add<InputField>(stage);
        field.OnValueChanged.AddListener(text => seen.Add("typed " + text));
        field.OnEndEdit.AddListener(text => seen.Add("ended " + text));
        field.OnValueChanged.Invoke("ab");
        field.OnEndEdit.Invoke("abc");
        var slider = Add<Slider>(stage);
        slider.OnValueChanged.AddListener(value => seen.Add("slid " + value));
        slider.OnValueChanged.Invoke(0.5f);
        var entry = new EventTrigger.Entry { EventId = EventTriggerType.PointerClick };
        entry.Callback.AddListener(data => seen.Add("triggered " + (data is PointerEventData)));
        Add<EventTrigger>(stage).Triggers.Add(entry);
        entry.Callback.Invoke(new PointerEventData());
        Assert.Items("clicked,toggled True,chose 2,typed ab,ended abc,slid 0.5,triggered True", seen);

        // The scroll view's own listener on its bar moves it, as a drag of the bar would.
        var view = Add<ScrollRect>(stage);
        view.Content = (RectTransform)Add<Image>(view).Transform;
        view.Content.SizeDelta = new Vector2(100, 300);
        var bar = Add<Scrollbar>(stage);
        view.VerticalScrollbar = bar;
        TestHost.StepFrames();
        float position = -1;
        view.OnValueChanged.AddListener(value => position = value.y);
        bar.OnValueChanged.Invoke(0.25f);
        Assert.Near(0.25, view.VerticalNormalizedPosition);
        TestHost.StepFrames();
        Assert.Near(0.25, position);
        view.OnValueChanged.Invoke(Vector2.One);
        Assert.Near(1, position);
    }
}
