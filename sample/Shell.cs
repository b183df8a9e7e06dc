using System;
using System.Collections.Generic;
using Zeph.Engine;
using Zeph.I18n;

/// <summary>The home screen, and the page that the other screens open in.</summary>
public class Shell
{
    readonly Session _session;
    Transform _root;

    public Shell(Session session)
    {
        _session = session;
        _session.Changed += ShowSession;
        UseLanguage(Preferences.GetString("sample.language", "en"));
    }

    void UseLanguage(string code)
    {
        Preferences.SetString("sample.language", code);
        Lang.Reload();
        Lang.Init(new List<LangSource> { LoadEnglish("LangSource"), LoadEnglish("Sample") });
        Lang.Enabled = true;
        Lang.CurrentLangCode = code;

        // A text translates itself when it is created, so the screen is made anew.
        Zeph.Engine.Object.Destroy(_root?.SceneObject);
        _root = ZPResources.LoadInstance("Screens/Shell").Transform;
        OnClick("Home/Language", () => UseLanguage(code == "en" ? "zh" : "en"));
        OnClick("Home/Card/Login", _session.LogIn);
        OnClick("Home/Card/Send", _session.SendRequest);
        OnClick("Page/Back", () => ShowPage(false));
        ShowSession();

        AddTile("英雄", InPage(HeroTable.Open));
        AddTile("世界地图", () => MapScreen.Open(_root));
        AddTile("控件", InPage(WidgetGallery.Open));
        AddTile("聊天", InPage(page => ChatScreen.Open(page, _session.IsOnline)));
        AddTile("模型", () => ModelScreen.Open(_root));
    }

    static LangSource LoadEnglish(string name) =>
        ZPResources.LoadLangAsset<SceneObject>("en_pfb", name).GetComponent<LangSource>();

    void OnClick(string path, Action action) => _root.FindButton(path).OnClick.AddListener(action);

    void AddTile(string title, Action open)
    {
        Transform tile = ZPResources.LoadInstance("Screens/Tile", _root.Find("Home/Menu"), false).Transform;
        tile.FindText("Label").Value = Lang.Get(title);
        tile.FindButton("").OnClick.AddListener(() =>
        {
            _root.FindText("Page/Title").Value = Lang.Get(title);
            open();
        });
    }

    Action InPage(Action<Transform> open) => () => open(ShowPage(true));

    Transform ShowPage(bool shown)
    {
        _root.Find("Home").SceneObject.SetActive(!shown);
        _root.Find("Page").SceneObject.SetActive(shown);
        _root.Find("Page/Body").RemoveAllChildren();
        return _root.Find("Page/Body");
    }

    /// <summary>A name too long for the line is cut, and says so with an ellipsis, rather than wrapped out of sight.</summary>
    static void ShowFitted(Text text, string format, string name)
    {
        float width = ((RectTransform)text.Transform).SizeDelta.x;
        text.Value = Lang.Get(format, name);
        for (int kept = name.Length - 1; kept > 0 && text.PreferredWidth > width; --kept)
        {
            // Never half of a character beyond the first 65,536.
            if (char.IsLowSurrogate(name[kept]))
                --kept;
            text.Value = Lang.Get(format, name.Substring(0, kept) + "…");
        }
    }

    void ShowSession()
    {
        ShowFitted(_root.FindText("Home/Card/Status"), _session.Status, _session.Player ?? "");
        _root.FindText("Home/Card/Well/Answer").Value =
            _session.Answer == null ? "" : Lang.Get("服务器回答：{0}", _session.Answer);
        _root.FindButton("Home/Card/Send").Interactable = _session.IsOnline;
    }
}
