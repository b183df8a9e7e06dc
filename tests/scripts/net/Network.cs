using System;
using System.Collections.Generic;
using System.Threading;
using Zeph.Data;
using Zeph.Engine;

public static class Network
{
    static readonly List<string> Events = new List<string>();

    static ZPSocket LogIn()
    {
        NetHost.SetUp();
        BaseRpc.Init();
        MessageHandler.OnGame = BaseRpc.OnGame;
        MessageHandler.OnError = BaseRpc.OnError;

        bool isLoggedIn = false;
        ZPSocket socket = ZPSocketManager.Instance.DefaultSocket;
        socket.Connect("localhost", NetHost.Port, () =>
            BaseRpc.Send("login", "{\"name\":\"Ada\",\"version\":\"1.2.3\"}", (s, answer) =>
            {
                Codec.SetVersion(s.Index, "1.2.3");
                Codec.SetUidKey(s.Index, JsonValue.Parse(answer.JsonString)["uidKey"].ToString());
                BaseRpc.SetGameLogined(true);
                s.RunInMainThread(() => isLoggedIn = s == socket);
            }, showLoading: true, blockTouch: true, opcode: Opcode.Send.LOGIN));
        TestHost.StepUntil(() => isLoggedIn);
        return socket;
    }

    static void AwaitEvents(int count) => TestHost.StepUntil(() => Events.Count >= count);

    [Test]
    public static void FiveThousandAnswersFindTheirCallbacks()
    {
        LogIn();
        string[] functions = { "echoPlain", "echoEnciphered", "echoCompressed", "echoPacked" };
        int answered = 0, matched = 0;
        for (int i = 0; i < 5000; i++)
        {
            // The login took index 1.
            int index = (i + 1) % 2047 + 1;
            string text = "[" + i + ",\"" + new string('城', i % 400) + "\"]";
            BaseRpc.Send(functions[i % 4], text, (socket, answer) =>
            {
                if (answer.JsonString == text && answer.Index == index)
                    matched++;
                Interlocked.Increment(ref answered);
            });
            if (i % 1000 == 999)
            {
                GC.Collect();
                TestHost.StepUntil(() => Volatile.Read(ref answered) == i + 1);
            }
        }
        Assert.Equal(5000, matched);
        Assert.Items("", NetHost.DialogTexts());
    }

    [Test]
    public static void ARequestNeverTakesTheSlotOfOneThatWaits()
    {
        LogIn();
        // The server keeps these for ever, since the channel has no history: they fill indexes 2 to 2047, then 1.
        for (int i = 0; i < 2047; i++)
            BaseRpc.SendToChat(Opcode.Chat.GET_HISTORY, 9, 0, null);
        Assert.Throws<InvalidOperationException>(() => BaseRpc.Send("echo", "[\"lost\"]", (s, answer) =>
            s.RunInMainThread(() => Events.Add("stranger " + answer.JsonString))), "2047");

        NetHost.Send(5, Opcode.Recv.GAME, "for the chat request");
        NetHost.Send(2048, Opcode.Recv.GAME, "for nobody");
        TestHost.StepUntil(() => NetHost.DialogTexts().Length > 0);
        BaseRpc.Send("echo", "[\"mine\"]", (s, answer) =>
        {
            string text = answer.Index + " " + answer.JsonString;
            s.RunInMainThread(() => Events.Add(text));
        });
        AwaitEvents(1);
        Assert.Items("5 [\"mine\"]", Events);
    }

    [Test]
    public static void ChatPushesAndBytesArrive()
    {
        LogIn();
        MessageHandler.OnChat += line => Events.Add(JsonValue.Parse(line)["name"] + ": " + JsonValue.Parse(line)["text"]);
        MessageHandler.OnUserPush = text => Events.Add("user " + text);
        MessageHandler.OnGamePush = (s, opcode, text) => Events.Add(s.Name + " " + opcode + " " + text);
        MessageHandler.OnBinaryPush = bytes => Events.Add(BitConverter.ToString(bytes));

        BaseRpc.SendToChat(Opcode.Chat.CHAT, 3, 0, "{\"text\":\"你好\"}");
        BaseRpc.SendToChat(Opcode.Chat.GET_HISTORY, 3, 0, null);
        BaseRpc.Send("push", "{\"opcode\":" + Opcode.Push.USER + ",\"text\":\"gift\"}");
        BaseRpc.Send("push", "{\"opcode\":" + Opcode.Push.INFO + ",\"text\":\"news\"}");
        BaseRpc.SendBinary(7, new byte[] { 255 }, (s, answer) =>
            s.RunInMainThread(() => Events.Add(BitConverter.ToString(answer.ByteStream) + (answer.JsonString ?? " null"))));
        AwaitEvents(5);
        NetHost.Send(0, Opcode.Push.BINARY, "AB");
        AwaitEvents(6);
        Assert.Items("Ada: 你好,Ada: 你好,user gift,socket_0 2010 news,00-00-00-07-FF null,41-42", Events);
    }

    [Test]
    public static void AnAnswerDescribesItselfOnTheReceiveThread()
    {
        LogIn();
        BaseRpc.Send("echo", "[5]", (s, answer) =>
        {
            string text = "got " + answer;
            s.RunInMainThread(() => Events.Add(text));
        });
        AwaitEvents(1);
        Assert.Items("got index=2,opcdoe=1100,jsonString=[5]", Events);
    }

    [Test]
    public static void ErrorsReachTheUserAndTheScript()
    {
        ZPSocket socket = LogIn();
        BaseRpc.Send("nothing", blockTouch: true);
        TestHost.StepUntil(() => NetHost.DialogTexts().Length > 0);
        Assert.Items("服务器错误：nothing - [-2,\"Unknown function: nothing\"]", NetHost.DialogTexts());
        NetHost.ConfirmDialog();

        BaseRpc.Send("echo", null, (s, answer) =>
        {
            var refusal = Assert.Throws<InvalidOperationException>(() => BaseRpc.Send("echo"));
            s.RunInMainThread(() => Events.Add(refusal.Message));
        });
        AwaitEvents(1);
        Assert.Contains("main thread", Events[0]);

        socket.OnError = () => Events.Add("confirmed");
        NetHost.HangUp();
        TestHost.StepUntil(() => NetHost.DialogTexts().Length > 0);
        Assert.Items(ZPSocket.ErrorMsg.Disconnect, NetHost.DialogTexts());
        NetHost.ConfirmDialog();
        Assert.Equal("confirmed", Events[1]);

        socket.Connect("127.0.0.1", 1, null, error => Events.Add(error));
        AwaitEvents(3);
        Assert.Contains("connect to 127.0.0.1:1, error: ", Events[2]);

        socket.Connect("127.0.0.1\0.evil", NetHost.Port, () => Events.Add("connected"), error => Events.Add(error));
        AwaitEvents(4);
        Assert.Contains("EAI_NONAME", Events[3]);
    }

    [Test]
    public static void AnAnswersCallbackThatThrowsIsShownAndLogged()
    {
        LogIn();
        BaseRpc.Send("echo", null, (s, answer) => throw new InvalidOperationException("from the callback"));
        TestHost.StepUntil(() => NetHost.ErrorDialogCount() > 0);
        Assert.Items("InvalidOperationException: from the callback", TestHost.TakeLog(LogType.Exception));
        Assert.Equal(1, NetHost.ErrorDialogCount());
    }

    [Test]
    public static void AStoppedServerHandsOverItsError()
    {
        ZPSocket socket = LogIn();
        BaseRpc.OnServerClose = error => Events.Add(error[1].ToString());
        // The server never answers this chat request itself: its history is empty.
        BaseRpc.SendToChat(Opcode.Chat.GET_HISTORY, 0, 0, null);
        NetHost.Send(2, Opcode.Recv.ERROR, "[" + NetworkError.ERR_SERVER_STOPPED + ",\"back at noon\"]");
        AwaitEvents(1);
        Assert.Items("back at noon", Events);
        Assert.False(socket.IsConnected());
    }

    [Test]
    public static void WebServicesAnswer()
    {
        NetHost.SetUp();
        string url = NetHost.StartWebServer();
        Action<string, string> note = (text, error) => Events.Add((text ?? "null") + " " + (error == null));
        ZPHttp.Instance.Send(null, url + "?a=1", note, true);
        AwaitEvents(1);
        ZPHttp.Instance.Post("Wait", url, new List<FormSection> { new FormSection("who", "Ada") }, note);
        AwaitEvents(2);
        ZPHttp.Instance.Send(null, url + "/missing", note, false);
        AwaitEvents(3);
        Assert.Items("/page?code=1&func=YT0x True,Ada True,null False", Events);
    }
}
