using System;
using System.Collections.Generic;
using System.IO;
using Zeph.Engine;

public static class ScriptResources
{
    [Test]
    public static void LoadsCountsAndUnloadsAssets()
    {
        CoreProbe.AddContent("Texts/Note.txt", "注");
        CoreProbe.AddContent("Lang/en/Table.prefab", "{}");
        CoreProbe.AddContent("UI/Card.prefab", "{\"children\": [{\"name\": \"Title\"}]}");
        CoreProbe.Pack();

        var parent = new SceneObject("Parent").Transform;
        var card = ZPResources.LoadInstance("UI/Card", parent, false);
        Assert.Equal("Title", parent.GetChild(0).GetChild(0).Name);
        Assert.True(card != ZPResources.LoadPrefab("ui/card", true));
        Assert.Equal("Table", ZPResources.LoadLangAsset<SceneObject>("en", "Table").Name);
        Assert.Null(ZPResources.Load<Sprite>("Texts/Note", false));
        Assert.Throws<Exception>(() => ZPResources.Load<Material>("No/Such", true), "from Assets: no/such");

        TextAsset note = ZPResources.Load<TextAsset>("Texts/Note", true);
        Assert.Equal("注", note.Text);
        Assert.Equal(3, note.Bytes.Length);
        var all = new SimpleCounter(true);
        var window = new SimpleCounter(false);
        all.Inc("Texts/Note", 2);
        window.Inc("Texts/Note", 2);
        all.DecSet(window);
        ZpResData.DoUnloadFrameCount = 1;
        CoreProbe.UpdateResources();
        CoreProbe.UpdateResources();
        Assert.True(note == null, "the sweep to destroy the asset");
    }

    [Test]
    public static void LoadsASceneOnceItsBundlesAreOpen()
    {
        CoreProbe.AddContent("City.scene", "{\"objects\": [{\"name\": \"Gate\"}]}");
        CoreProbe.Pack();
        ZPResources.LoadSceneAssetBundleAsyn("City", () => Assets.LoadScene("City"));
        Assert.Null(SceneObject.Find("Gate"));
        CoreProbe.UpdateResources();
        Assert.True(SceneObject.Find("Gate") != null);
    }

    [Test]
    public static void CopiesShippedFilesAndKeepsPreferences()
    {
        CoreProbe.AddContent("Files/db/cfg", "shipped");
        CoreProbe.Pack();
        Assert.Equal("shipped", File.ReadAllText(FileStrategy.FindOrCopyDB("db/cfg")));
        Assert.Throws<FileNotFoundException>(() => FileStrategy.FindOrCopyDB("missing"));
        GLobal.DeleteDir(FileStrategy.WritableDir + "/db");
        Assert.False(Directory.Exists(FileStrategy.WritableDir + "/db"));

        Preferences.SetInt("level", 3);
        Preferences.Save();
        Assert.Contains("\"level\": 3", File.ReadAllText(FileStrategy.WritableDir + "/preferences.json"));
    }

    [Test]
    public static void PlaysSoundsAndCountsTheirLoads()
    {
        CoreProbe.AddSound("Audio/Theme.wav");
        CoreProbe.Pack();
        AudioSource music = new SceneObject("Main").AddComponent<AudioManager>().GetComponent<AudioSource>();
        var loads = new List<string>();
        AudioManager.CounterFunc = (name, count) => loads.Add(name + count);
        AudioManager.Instace.PlaySound(AudioType.AS_Bgm, "Audio/Theme", volume: 0.5f);
        AudioManager.Instace.BgmVolume = 0.5f;
        Assert.True(music.IsPlaying);
        Assert.Near(0.25, music.Volume);
        Assert.Items("Audio/Theme1", loads);
    }
}
