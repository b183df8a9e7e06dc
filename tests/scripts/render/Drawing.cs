using System;
using Zeph.Engine;

public static class Drawing
{
    [Test]
    public static void TexturesMeshesAndMaterialsAreBuiltAtRunTime()
    {
        var painted = new Texture2D(2, 1);
        painted.SetPixel(1, 0, new Color(1, 0, 0, 1));
        var loaded = new Texture2D(8, 8, TextureFormat.RGB24);
        loaded.LoadImage(painted.EncodeToPng());
        Assert.Equal(new Color(1, 0, 0, 1), loaded.GetPixel(1, 0));
        Assert.Throws<ArgumentOutOfRangeException>(() => loaded.GetPixel(2, 0));

        var mesh = new Mesh { Vertices = new Vector3[3], Triangles = new[] { 0, 1, 2 } };
        Assert.Throws<ArgumentException>(() => mesh.Triangles = new[] { 0, 1, 3 });

        var renderer = new SceneObject("Flag").AddComponent<SpriteRenderer>();
        renderer.Sprite = Sprite.Create(loaded, new Rect(0, 0, 2, 1), new Vector2(0, 0));
        Material shared = renderer.SharedMaterial;
        renderer.Material.SetColor("_Color", new Color(0, 0, 0, 0));
        Assert.Near(1, shared.GetColor("_Color").a);
        Assert.Equal("Sprites/Default", renderer.Material.Shader.Name);

        MaterialPropertyBlock written = new MaterialPropertyBlock(), read = new MaterialPropertyBlock();
        written.SetTexture("_MainTex", loaded);
        renderer.SetPropertyBlock(written);
        renderer.GetPropertyBlock(read);
        Assert.Same(loaded, read.GetTexture("_MainTex"));
    }

    [Test]
    public static void TheMainCameraConvertsPoints()
    {
        new SceneObject("Camera").AddComponent<Camera>().IsMain = true;
        Camera.Main.FieldOfView = 90;
        Vector3 top = Camera.Main.ScreenToWorldPoint(new Vector3(Screen.Width / 2f, Screen.Height, 7));
        Assert.Near(0, top.x);
        Assert.Near(7, top.y);
    }
}
