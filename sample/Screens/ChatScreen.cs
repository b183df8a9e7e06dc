using Zeph.Data;
using Zeph.Engine;
using Zeph.I18n;

/// <summary>A chat channel. A line is shown when the server sends it back, with its emoji, images and links.</summary>
public static class ChatScreen
{
    const int Channel = 0;
    const int MostLines = 50;
    const string GoldIcon = "Chat/Gold";

    public static void Open(Transform parent, bool isOnline)
    {
        Transform root = ZPResources.LoadInstance("Screens/Chat", parent, false).Transform;
        root.Find("View/Offline").SceneObject.SetActive(!isOnline);
        root.FindButton("Send").Interactable = root.FindButton("Share").Interactable = isOnline;
        if (!isOnline)
            return;

        var input = root.Find<InputField>("Input");
        root.FindButton("Send").OnClick.AddListener(() => Submit(input));
        input.OnEndEdit.AddListener(text =>
        {
            if (Input.GetKeyDown(KeyCode.Return))
                Submit(input);
        });
        root.FindButton("Share").OnClick.AddListener(SharePlace);
        foreach (Button key in root.Find("Emoji").GetComponentsInChildren<Button>())
            key.OnClick.AddListener(() => input.Text += key.Transform.FindText("Label").Value);

        Transform lines = root.Find("View/Lines");
        MessageHandler.OnChat = json =>
        {
            // The page may have been closed.
            if (lines != null)
                AddLine(lines, Json.Read<JsonValue>(json));
        };
        BaseRpc.SendToChat(Opcode.Chat.GET_HISTORY, Channel, 0, "{}");
    }

    static void Submit(InputField input)
    {
        if (input.Text.Trim() != "")
            Send(input.Text);
        input.Text = "";
    }

    static void SharePlace()
    {
        string icon = GoldIcon.ToHyperTextCustom("", 34, 34);
        string link = Lang.Get("北方山口那座废弃已久的金矿（312, 87）").ToHyperTextLink("312,87", "6CC4FF");
        Send(Lang.Get("🔥 发现 {0} 500！快来{1} ⚔️", icon, link));
    }

    static void Send(string text) => BaseRpc.SendToChat(Opcode.Chat.CHAT, Channel, 0, Json.Write(new { text }));

    static void AddLine(Transform lines, JsonValue line)
    {
        Transform row = ZPResources.LoadInstance("Screens/ChatLine", lines, false).Transform;
        row.FindText("Name").Value = (string)line["name"];
        var text = row.Find<HyperlinkText>("Text");
        text.FillEmoji(FillIcon);
        text.SetHyperlinkListener((index, place) => MessageManager.Show(Lang.Get("正在前往 {0}", place)));
        text.Value = (string)line["text"];
        if (lines.ChildCount > MostLines)
            Object.DestroyImmediate(lines.GetChild(0).SceneObject);
    }

    // Another player wrote the path, so only a known one is loaded.
    static void FillIcon(Image image, string path)
    {
        image.Enabled = path == GoldIcon;
        image.Sprite = ZPResources.Load<Sprite>(GoldIcon);
    }
}
