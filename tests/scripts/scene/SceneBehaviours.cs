using Zeph.Engine;

public static class SceneBehaviours
{
    [Test]
    public static void AModelReportsItsClick()
    {
        new SceneObject("Camera").AddComponent<Camera>().Transform.Position = new Vector3(0, 0, -5);
        var model = new SceneObject("Model");
        model.AddComponent<SphereCollider>();
        float clickedX = 0;
        model.AddComponent<ModelClick>().ClickCallback = position => clickedX = position.x;

        Image middle = Toolkit.Add<Image>(Toolkit.Stage());
        middle.RaycastTarget = false;
        User.Click(middle);
        Assert.Near(Screen.Width / 2f, clickedX);
    }

    [Test]
    public static void DelayDestroyCallsBackOnceAfterItsDelay()
    {
        var effect = new SceneObject("Effect");
        int calls = 0;
        effect.AddComponent<DelayDestroy>().SetDelay(2, () => ++calls);
        TestHost.StepSeconds(1.9);
        Assert.True(effect != null && calls == 0);
        TestHost.StepSeconds(0.5);
        Assert.True(effect == null && calls == 1);
    }

    [Test]
    public static void HelpersAreExtensionMethods()
    {
        var effect = new SceneObject("Effect");
        var trail = new SceneObject("Trail").AddComponent<TrailRenderer>();
        trail.Transform.SetParent(effect.Transform, false);
        trail.SceneObject.SetActive(false);
        effect.SetSortingOrderToChildren(7);
        effect.SetLayerToChildren(5);
        Assert.Equal(7, trail.SortingOrder);
        Assert.Equal(5, trail.SceneObject.Layer);
        Assert.Equal(new Vector3(1, 2, 2), new Vector3(1, 0, 1).MoveMinusQuarterCircle(new Vector3(2, 2, 1)));
    }

    [Test]
    public static void ParticleModulesAreEditedAsValues()
    {
        var system = new SceneObject("Sparks").AddComponent<ParticleSystem>();
        ParticleSystem.MainModule main = system.Main;
        main.MaxParticles = 3;
        system.Main = main;
        system.Simulate(1);
        Assert.Equal(3, system.ParticleCount);
    }
}
