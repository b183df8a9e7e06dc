using System;
using Zeph.Data;
using Zeph.Engine;

/// <summary>The way to the game server: the platform's login, the server's address, the connection, its own login.</summary>
public class Session
{
    readonly IPlatform _platform = PlatformSdk.GetInstance();
    int _requests;

    /// <summary>A translation key, whose placeholder is the player.</summary>
    public string Status { get; private set; } = "尚未登录";
    public string Player => _platform.GetLoginName();
    public string Answer { get; private set; }
    public bool IsOnline { get; private set; }
    /// <summary>Past the login screen, for good: the interface may use the whole of a tall screen.</summary>
    public bool HasLoggedIn { get; private set; }

    public event Action Changed;

    public Session()
    {
        MessageHandler.OnGame = BaseRpc.OnGame;
        MessageHandler.OnError = BaseRpc.OnError;
        SceneObject.Find("Main").GetComponent<SDKCallback>().OnLoginCallback = account =>
        {
            _platform.SetLoginData(account);
            FindServer();
        };
    }

    public void LogIn()
    {
        if (IsOnline)
            _platform.SwitchAccount();
        else
            _platform.DoLogin();
    }

    public void SendRequest()
    {
        Ask("echo", new { request = ++_requests }, Opcode.Send.GAME, answer =>
        {
            Answer = answer;
            Changed();
        });
    }

    void FindServer()
    {
        Become("正在连接…");
        ZPHttp.Instance.Send(null, UrlConfig.CreateFullUrl("server.php"), (page, error) =>
        {
            if (error != null)
                Fail(error);
            else
                Connect(Json.Read<JsonValue>(page));
        }, false);
    }

    void Connect(JsonValue server)
    {
        // Requests that an earlier connection left unanswered would keep the screen blocked.
        BaseRpc.Clear();
        BaseRpc.Init();

        ZPSocket socket = ZPSocketManager.Instance.DefaultSocket;
        socket.OnError = socket.OnClose = () =>
        {
            BaseRpc.Clear();
            Become("连接已断开");
        };
        socket.Connect((string)server["host"], (int)server["port"], Enter, Fail);
    }

    void Enter()
    {
        Ask("login", new { name = Player }, Opcode.Send.LOGIN, answer =>
        {
            BaseRpc.SetGameLogined(true);
            if (!HasLoggedIn)
            {
                HasLoggedIn = true;
                BannerAdapter.SetBannerAdapter(false);
            }
            Become("已登录：{0}", true);
            SendRequest();
        });
    }

    // An answer arrives on the receive thread, which may neither touch the interface nor send.
    static void Ask(string function, object parameters, int opcode, Action<string> onAnswer)
    {
        BaseRpc.Send(function, Json.Write(parameters),
            (socket, answer) => socket.RunInMainThread(() => onAnswer(answer.JsonString)), true, true, opcode);
    }

    void Fail(string error)
    {
        Log.Warning(error);
        Alert.Ok(ZPSocket.ErrorMsg.ConnectFailed);
        Become("连接已断开");
    }

    void Become(string status, bool isOnline = false)
    {
        Status = status;
        IsOnline = isOnline;
        Changed();
    }
}
