using System;
using System.Collections.Generic;
using System.Threading;
using Zeph.Engine;
using Zeph.I18n;

public static class Localisation
{
    [Test]
    public static void AScriptInstallsASourceAndTranslatesOnAnyThread()
    {
        var source = new SceneObject("Source").AddComponent<LangSource>();
        source.LangCode = "en";
        source.Add("金币{0}", "{0} gold");
        Lang.Init(new List<LangSource> { source, null });
        Lang.Enabled = true;
        Lang.CurrentLangCode = Lang.GetFormatLangCode("en_US");

        Assert.Equal("en_us", Lang.GetBaseLangsToString());
        Assert.Equal("{0} gold", "金币{0}".Translate());
        Assert.Equal("7 gold", Lang.TranslateFromDB("LangKey(金币{1})_LangArgs(7)"));
        Assert.Throws<FormatException>(() => Lang.Get("{1}", 1));

        string fromThread = null;
        var thread = new Thread(() => fromThread = Lang.Get("金币{0}", 2.5f));
        thread.Start();
        thread.Join();
        Assert.Equal("2.5 gold", fromThread);
    }

    [Test]
    public static void CodesAreConvertedAndSaved()
    {
        Assert.Equal("zh_hant", Lang.GetFormatLangCode("zh_Hant_TW"));
        Assert.Equal("zh", Lang.GetFormatLangCode("ZH"));
        Assert.Equal("pt", LangDef.GetLangCodeWithoutRegion(" pt _br"));
        LangSave.SavedLangCode = "ko_kr";
        Assert.Equal("ko_kr", Preferences.GetString("zeph_lang_saved"));
    }

    [Test]
    public static void AScriptTweensItsOwnValue()
    {
        float value = 1;
        bool done = false;
        new Sequence().Append(Tweens.To(() => value, now => value = now, 3f, 0.1f)).AppendCallback(() => done = true);
        TestHost.StepSeconds(0.2);
        Assert.True(done && value == 3);
    }
}
