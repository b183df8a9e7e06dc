using System;
using System.Runtime.CompilerServices;
using Zeph.Engine;

public static class Platform
{
    static SDKCallback Start()
    {
        UiHost.SetUp();
        var receiver = new SceneObject("Main").AddComponent<SDKCallback>();
        PlatformHost.Start();
        return receiver;
    }

    [Test]
    public static void AScriptAsksThePlatformAndHearsItsAnswers()
    {
        string answer = null;
        Start().OnBindingCallback = text => answer = text;
        IPlatform platform = PlatformSdk.GetInstance();
        platform.BindingAccount();
        platform.SetLoginData(answer);

        Assert.Equal(PlatformType.Local, PlatformSdk.PlatformType);
        Assert.Equal(-1, platform.GetLoginType());
        Assert.Equal("", platform.SendCommonFunc(new P_CommonSendData { func = "NeedAddFlash" }));
        Assert.Throws<FormatException>(() => platform.DoSubmitGameInfo("{}"), "type");
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void March() { throw new InvalidOperationException("no route"); }

    [Test]
    public static void AScriptsExceptionReachesTheDialogAndTheReportWithItsStack()
    {
        Start();
        bool quit = false;
        ZPDefaultExceptionHandle.Init(() => quit = true, PlatformSdk.GetInstance(), () => "s1", () => "1.0.0", null);
        BuglySDK.SetUid("42");
        PlatformHost.RunGuarded(March);
        TestHost.TakeLog(LogType.Exception);

        var dialog = SceneObject.Find("AlertRoot").GetComponentInChildren<AlertError>();
        Assert.Contains("Version=1.0.0,Uid=null,Server=s1,", dialog.AlertText.Value);
        foreach (string text in new[] { dialog.AlertText.Value, PlatformHost.CrashReports() }) {
            Assert.Contains("no route", text);
            Assert.Contains("March", text);
        }
        Assert.Equal("退出游戏", dialog.Transform.FindText("Box/Yes/Label").Value);
        UiHost.ClickPart(dialog, "Box/Yes");
        Assert.True(quit);
    }
}
