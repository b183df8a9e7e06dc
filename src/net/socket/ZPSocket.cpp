/*
 * Runs one game connection from the main thread: it starts an attempt, sends frames, does the
 * per-frame work and tears the connection down. The current TcpConnection sits in _socket; closing
 * takes it out and aborts it, and the posted results of the connect and receive threads check for
 * that abort before they act. Update drains posted actions, then writes waiting bytes, then lets
 * the heartbeat run. A failed or stalled write closes first and then shows a dialog, whose
 * confirmation runs OnClose or OnError.
 */
#include "net/socket/ZPSocket.h"

#include "base/Numeric.h"
#include "base/Slice.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "i18n/Lang.h"
#include "net/DebugLog.h"
#include "net/socket/SocketError.h"
#include "net/socket/TcpConnection.h"
#include "net/wire/Codec.h"
#include "ui/dialogs/Alert.h"

namespace Zeph {
namespace {

constexpr std::chrono::seconds ClosePatience(1);

// The local keeps the callable alive while it runs, even when it assigns the member anew. A second
// call finds the member empty and does nothing.
void RunOnce(Action<>& callback)
{
    if (const Action<> taken = std::exchange(callback, nullptr))
        taken();
}

} // namespace

const String& ZPSocket::ErrorMsg::Disconnect()
{
    static const String text = I18n::Lang::Get("主公，和城池的联系中断，请再次尝试");
    return text;
}

const String& ZPSocket::ErrorMsg::ConnectFailed()
{
    static const String text = I18n::Lang::Get("主公，城池正在准备，请稍后进入");
    return text;
}

// Index 2 gives the name "socket_2", whose number ZPSocketManager::GetSocketByName reads back.
ZPSocket::ZPSocket(int index, std::optional<HeartBeat> heartBeat, bool enableEncrypt)
    : _index(index), _name(Format("socket_{0}", index)), _heartBeat(heartBeat), _enableEncrypt(enableEncrypt)
{
}

void ZPSocket::Connect(
    const String& host, int port, const Action<>& onConnected, const FailureCallback& onConnectFailed)
{
    DebugLog(u"[{2}] connect to {0}:{1}", host, port, _name);
    _onConnected = onConnected;
    _onConnectFailed = onConnectFailed;
    // The old connection cannot reach the callbacks just stored: this aborts it, and its posted
    // results return early once they see that.
    Close();
    // A wait that began on the old connection must not close the new one.
    if (_heartBeat)
        _heartBeat->Reset();

    const auto connection = std::make_shared<TcpConnection>();
    Replace(connection);
    StartThread(connection, [this, connection, host, port] { DoConnect(connection, host, port); });
}

void ZPSocket::ClearConnectCallbacks()
{
    _onConnected = nullptr;
    _onConnectFailed = nullptr;
}

void ZPSocket::Close(const std::optional<String>& reason)
{
    DebugLog(reason ? u"[{0}] close socket for reaseon: {1}" : u"[{0}] close socket", _name, reason);
    // End clears _socket, so this reference keeps the connection alive for the check after it.
    const Connection connection = _socket;
    if (connection)
        End(*connection);
    if (!connection || !connection->WasEstablished())
        return DebugLog(u"[{0}] try to close socket, but the socket is null!", _name);

    // An attempt that was never established has returned above, so it ends without a dialog and
    // without OnClose.
    if (reason)
        ShowThenRun(ErrorMsg::Disconnect(), &ZPSocket::OnClose);
    DebugLog(u"[{0}] close socket finish", _name);
}

void ZPSocket::Destroy()
{
    DebugLog(u"[{0}] socket destroy", _name);
    Close();
}

// The lock serves callers on other threads. Main-thread code reads _socket without it, because no
// other thread changes it.
bool ZPSocket::IsConnected() const
{
    const std::scoped_lock lock(_socketMutex);
    return _socket && _socket->IsConnected();
}

void ZPSocket::Update()
{
    // An action or the heartbeat may have the manager drop this socket.
    const auto self = shared_from_this();
    _actions.Drain(*this);
    // Checked twice, because a drained action may have closed the socket and KeepWriting closes it
    // when writing fails or stalls.
    if (IsConnected())
        KeepWriting();
    if (IsConnected())
        UpdateIdleNetwork();
    if (_heartBeat)
        _heartBeat->Update(*this);
}

bool ZPSocket::SendWithEncrypt(ByteArray& data)
{
    int length = 0;
    Codec::Encrypt(Codec::GetUidKey(_index), data.GetBuf(), LengthWord::Size,
        WrappingSubtract(data.Len(), LengthWord::Size), data.GetBuf(), length);
    // The length word itself stays unenciphered. It is rewritten because the cipher reports a new
    // length, and Enciphered is added to mark the frame. The caller's buffer holds the enciphered
    // frame from here on.
    data.SetInt(0, LengthWord::Enciphered + length);
    data.SetLen(LengthWord::Size + length);
    return DoSend(data);
}

bool ZPSocket::DoSend(const ByteArray& data)
{
    // A connection that is still being attempted counts as none, so an early send runs OnClose
    // too.
    if (!_socket || !_socket->WasEstablished()) {
        RunOnce(OnClose);
        return false;
    }
    try {
        if (!_socket->Send(Slice(data.GetBuf(), 0, data.Len()), Engine::Time::PreciseRealtime())) {
            GiveUp(Format("more than {0} bytes would wait to be sent", TcpConnection::MaxQueued));
            return false;
        }
        _idleTime = 0;
        return true;
    } catch (const Error& error) {
        ReportWriteError(error);
        return false;
    }
}

void ZPSocket::KeepWriting()
{
    const double now = Engine::Time::PreciseRealtime();
    try {
        _socket->Flush(now);
    } catch (const Error& error) {
        return ReportWriteError(error);
    }
    // Measured after Flush, so bytes that the line has just taken count as progress.
    if (_socket->StalledFor(now) >= NetworkConfig::SEND_STALL_SECONDS)
        GiveUp(Format("the server has taken nothing for {0} s", NetworkConfig::SEND_STALL_SECONDS));
}

void ZPSocket::ReportWriteError(const Error& error)
{
    Engine::Log::Error(error.ToString());
    // Closes without a reason, since a reason would open a second dialog beside the one with the
    // error text.
    Close();
    ShowThenRun(I18n::Lang::TranslateJsonString(Describe(error)), &ZPSocket::OnClose);
}

void ZPSocket::GiveUp(const String& why)
{
    // A line that takes nothing has failed as surely as one that broke, so the user sees the same.
    DebugLog(u"[{0}] {1}", _name, why);
    Close();
    ShowThenRun(ErrorMsg::Disconnect(), &ZPSocket::OnError);
}

void ZPSocket::OnHeartBeat()
{
    if (_heartBeat)
        _heartBeat->RecvHeartBeat(*this);
}

void ZPSocket::OnHeartBeatPush()
{
    if (_heartBeat)
        _heartBeat->OnHearbeatPush(*this);
}

void ZPSocket::PostHeartBeatReply()
{
    const std::scoped_lock lock(_socketMutex);
    // Holding `asking` keeps that connection's address from being reused, so the comparison cannot
    // match a newer one by chance. With no connection at all, the push still goes through.
    RunInMainThread([this, asking = _socket] {
        if (!_socket || _socket == asking)
            OnHeartBeatPush();
    });
}

void ZPSocket::OnApplicationPause(bool pause)
{
    if (_heartBeat)
        _heartBeat->OnApplicationPause(pause);
}

void ZPSocket::UpdateIdleNetwork()
{
    // Time adds up only when there is a heartbeat. DoSend and the receive thread set it back to
    // zero, so this sends only on a quiet line.
    if (!_heartBeat || (_idleTime += Engine::Time::UnscaledDeltaTime()) <= HeartBeat::IdleTimeToSendHeartBeat)
        return;
    _heartBeat->SendHeartBeat(*this);
    _idleTime = 0;
}

String ZPSocket::GetSocketErrorMsg(const SocketError& e)
{
    String text = Format("[{0}-{1}]{2}", e.Code, e.CodeName, e.Message());
    DebugLog(text);
    return text;
}

String ZPSocket::Describe(const std::exception& exception)
{
    const auto* socketError = dynamic_cast<const SocketError*>(&exception);
    return socketError ? GetSocketErrorMsg(*socketError) : Error::From(exception).Message();
}

void ZPSocket::Replace(Connection connection)
{
    const std::scoped_lock lock(_socketMutex);
    _socket = std::move(connection);
}

void ZPSocket::End(TcpConnection& connection)
{
    // Taken out first, so that IsConnected is false for other threads while this one waits. Abort
    // must precede Close, because it wakes the receive thread that Close waits for; a failed Abort
    // is only logged, so that Close still runs.
    Replace(nullptr);
    try {
        connection.Abort();
    } catch (const SocketError& error) {
        DebugLog(u"[{0}], Faild to shutdown socket: {1}", _name, error.Message());
    }
    try {
        if (!connection.Close(ClosePatience))
            DebugLog(u"[{0}] close socket timeout!", _name);
    } catch (const SocketError& error) {
        const String text = Format("[{0}], Faild to close socket: {1}", _name, error.Message());
        Alert::Ok(text);
        DebugLog(text);
    }
    _idleTime = 0;
}

// The member is read when the user confirms, so a callback set while the dialog is open is the one
// that runs. Capturing `self` keeps the socket alive until then.
void ZPSocket::ShowThenRun(const String& text, Action<> ZPSocket::*callback)
{
    Alert::Ok(text, [self = shared_from_this(), callback] { RunOnce((*self).*callback); });
}

} // namespace Zeph
