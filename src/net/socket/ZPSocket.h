#pragma once

#include "net/NetworkConfig.h"
#include "net/socket/ActionList.h"
#include "net/socket/HeartBeat.h"
#include "net/wire/ByteArray.h"
#include "net/wire/LengthWord.h"

namespace Zeph {

class Error;
class FrameReader;
class IpAddress;
class SocketError;

/// One line to the game server. It connects on one thread and receives on another, which also runs MessageHandler;
/// what those leave for the main thread runs in Update. Hold it by `std::shared_ptr`. Main thread only, unless a member
/// says otherwise.
class ZPSocket : public std::enable_shared_from_this<ZPSocket> {
public:
    static constexpr int MaxMsgSize = LengthWord::MaxLength;

    /// Each is translated once, when it is first used.
    struct ErrorMsg {
        static const String& Disconnect();
        static const String& ConnectFailed();
    };

    /// Takes what went wrong with each address, or nothing when the host has none.
    using FailureCallback = Action<std::optional<String>>;

    ZPSocket(int index, std::optional<HeartBeat> heartBeat, bool enableEncrypt);

    /// Any thread may read these two, so change them only while the socket is closed.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    const String& Name() const { return _name; }
    void SetName(String name) { _name = std::move(name); }
    const String& ToString() const { return _name; }

    /// Closes, and then tries each address of the host in turn. One of the callbacks runs in a later Update, unless
    /// Connect or Close is called before that.
    void Connect(const String& host, int port, const Action<>& onConnected, const FailureCallback& onConnectFailed);
    void ClearConnectCallbacks();
    /// Waits up to a second for a handler that is running on the receive thread. With a reason, a connection ends in
    /// the disconnect dialog.
    void Close(const std::optional<String>& reason = std::nullopt);
    /// Closes for good.
    void Destroy();
    /// Any thread.
    bool IsConnected() const;
    /// From Connect until Close or the failure callback, even when the connection has broken.
    bool IsOpen() const { return _socket != nullptr; }

    /// Runs what was posted, writes what waits to be sent, and keeps the heartbeat.
    void Update();
    /// Has the next Update run the action. Any thread.
    void RunInMainThread(const Action<>& action) { _actions.Post(action); }
    void RunInMainThread(MessageAction action, NetMessage message) { _actions.Post(action, std::move(message)); }

    ByteArray& SendBuf() { return _sendBuf; }
    void SetSendBuf(const ByteArray& buffer) { _sendBuf = buffer; }

    /// Sends the frame in `data`, or keeps it until the line takes it; it never waits for the server. False when there
    /// is no connection, which runs OnClose, and when writing failed, which is shown and closes the socket. A server
    /// that takes nothing for SEND_STALL_SECONDS, or would leave more than MaxQueued bytes waiting, ends in the
    /// disconnect dialog and OnError. Throws when the frame cannot be enciphered.
    bool Send(ByteArray& data) { return _enableEncrypt ? SendWithEncrypt(data) : DoSend(data); }
    bool SendWithEncrypt(ByteArray& data);
    bool DoSend(const ByteArray& data);
    /// Does nothing: the client never compresses.
    void SendWithCompress(const ByteArray& /*data*/) {}

    /// Builds a frame in the send buffer, with the body that `writeBody` appends, and sends it.
    template <class WriteBody>
    bool SendFrame(int index, int opcode, const WriteBody& writeBody)
    {
        _sendBuf.Clear();
        for (const int word : {0, index, opcode})
            _sendBuf.WriteInt(word);
        writeBody(_sendBuf);
        _sendBuf.SetInt(0, _sendBuf.Len() - LengthWord::Size);
        return Send(_sendBuf);
    }

    /// Makes the next receive error close the socket without a dialog and without OnError. Any thread.
    void IgnoreRecvErrorOnce() { _ignoreRecvErrorOnce = true; }
    void CancelIgnoreRecvErrorOnce() { _ignoreRecvErrorOnce = false; }

    /// These four do nothing without a heartbeat.
    void OnHeartBeat();
    void OnHeartBeatPush();
    void OnApplicationPause(bool pause);
    void UpdateIdleNetwork();
    /// Has the next Update run OnHeartBeatPush, unless the socket has connected anew by then. Any thread.
    void PostHeartBeatReply();

    /// "[code-name]message", which also goes to the debug log. Any thread.
    static String GetSocketErrorMsg(const SocketError& e);

    /// Runs when the user confirms a closing, or when a send finds no connection.
    Action<> OnClose;
    /// Runs when the user confirms a receive error. Both are cleared as they start, so they may set themselves again.
    Action<> OnError;

private:
    using Connection = std::shared_ptr<TcpConnection>;

    static String Describe(const std::exception& exception);
    void Replace(Connection connection);
    void End(TcpConnection& connection);
    void ShowThenRun(const String& text, Action<> ZPSocket::*callback);
    void KeepWriting();
    void ReportWriteError(const Error& error);
    void GiveUp(const String& why);

    // ZPSocketReceiving.cpp: the work of the connect and receive threads.
    void StartThread(const Connection& connection, std::function<void()> work);
    void DoConnect(const Connection& connection, const String& host, int port);
    std::optional<String> TryAddress(TcpConnection& connection, const IpAddress& address, int port) const;
    void OnConnected(const Connection& connection);
    void OnConnectFailed(const Connection& connection, const std::optional<String>& text);
    void Receive(const Connection& connection);
    bool DoReceive(const Connection& connection, FrameReader& reader);
    bool DispatchFrames(const Connection& connection, FrameReader& reader);
    void Dispatch(NetMessage message);
    void HandleRecvError(const Connection& connection, const String& text);

    int _index;
    String _name;
    std::optional<HeartBeat> _heartBeat;
    bool _enableEncrypt;
    ByteArray _sendBuf{NetworkConfig::SEND_BUF_SIZE};
    ActionList _actions;
    Action<> _onConnected;
    FailureCallback _onConnectFailed;

    /// Only the main thread changes it, under the lock. Each thread is bound to the connection it was started for.
    Connection _socket;
    mutable std::mutex _socketMutex;
    std::atomic<float> _idleTime = 0;
    std::atomic<bool> _ignoreRecvErrorOnce = false;
};

} // namespace Zeph
