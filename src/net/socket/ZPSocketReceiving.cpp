/*
 * Does the work of the connect and receive threads. The connect thread tries the resolved
 * addresses in order; the first success posts the callback and starts the receive thread, which
 * alternates between reading bytes and dispatching the complete frames in them. State that belongs
 * to the main thread is changed only in posted actions. An abort ends both threads silently, while
 * other failures are posted as a result or an error.
 */
#include "engine/host/Log.h"
#include "i18n/Lang.h"
#include "net/DebugLog.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/IpAddress.h"
#include "net/socket/SocketThreads.h"
#include "net/socket/TcpConnection.h"
#include "net/socket/ZPSocket.h"
#include "net/wire/FrameReader.h"
#include "platform/reporting/ZPDefaultExceptionHandle.h"
#include "ui/dialogs/Alert.h"

// A posted action may capture `this`: only the socket itself runs it. One that concerns a connection first checks that
// this has not been closed meanwhile, since the socket may have a new one by then.

namespace Zeph {

// `self` keeps the socket alive for as long as the thread runs, which is what makes the plain
// `this` inside `work` valid. An exception that escapes the work is logged on the main thread.
void ZPSocket::StartThread(const Connection& connection, std::function<void()> work)
{
    SocketThreads::Start(connection, [self = shared_from_this(), work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& exception) {
            self->RunInMainThread([error = Error::From(exception)] { Engine::Log::Exception(error); });
        }
    });
}

void ZPSocket::DoConnect(const Connection& connection, const String& host, int port)
{
    DebugLog(u"[{2}] do connect to server - host={0}, port={1}", host, port, _name);
    std::vector<IpAddress> addresses;
    try {
        addresses = IpAddress::Resolve(host);
    } catch (const std::exception& exception) {
        // Without addresses there is nothing to try, so a failed lookup is reported like a failed
        // connection, with its own text.
        return OnConnectFailed(connection, Describe(exception));
    }

    // Stays empty when the host has no addresses, which the failure callback can tell from failed
    // attempts. Two failed addresses give two lines, as each text ends in a line break.
    std::optional<String> failures;
    for (const IpAddress& address : addresses) {
        // Stops between addresses after a Close. If the abort comes during the last one, the loop
        // ends normally and the action posted by OnConnectFailed drops the result.
        if (connection->IsAborted())
            return;
        const std::optional<String> failure = TryAddress(*connection, address, port);
        if (!failure)
            return OnConnected(connection);
        failures = failures.value_or("") + *failure;
    }
    OnConnectFailed(connection, failures);
}

// An empty result means success; otherwise it is the text of the failure. Exceptions stop here so
// that the next address gets its turn.
std::optional<String> ZPSocket::TryAddress(TcpConnection& connection, const IpAddress& address, int port) const
{
    DebugLog(u"[{2}] Try connect server, address = {0}:{1} {3}", address.ToString(), port, _name, address.FamilyName());
    try {
        connection.Connect(address, port);
        return std::nullopt;
    } catch (const std::exception& exception) {
        return Format("connect to {0}:{1}, error: {2}\n", address, port, Describe(exception));
    }
}

void ZPSocket::OnConnected(const Connection& connection)
{
    DebugLog(u"[{0}] connect server success!", _name);
    // Posted first, so that it runs before anything the server sends.
    RunInMainThread([this, connection] {
        if (connection->IsAborted())
            return;
        // Copied before clearing, so the callback may call Connect and its new callbacks are not
        // wiped afterwards.
        const Action<> callback = _onConnected;
        ClearConnectCallbacks();
        if (callback)
            callback();
    });
    StartThread(connection, [this, connection] { Receive(connection); });
}

void ZPSocket::OnConnectFailed(const Connection& connection, const std::optional<String>& text)
{
    RunInMainThread([this, connection, text] {
        if (connection->IsAborted())
            return;
        // Makes IsOpen false before the callback runs. The abort check above ensures that this
        // removes the failed connection and not a newer one.
        Replace(nullptr);
        // Cleared before it runs, so that a callback that tries again keeps its new callbacks.
        const FailureCallback callback = _onConnectFailed;
        ClearConnectCallbacks();
        if (callback)
            callback(text);
    });
}

void ZPSocket::Receive(const Connection& connection)
{
    if (!connection->BeginReceiving())
        return;
    // A scope guard, not an owner: it calls EndReceiving on every way out, exceptions included,
    // and deletes nothing. Close waits for that call, so without it Close would use up its
    // patience.
    const auto end = [](TcpConnection* ended) { ended->EndReceiving(); };
    const std::unique_ptr<TcpConnection, decltype(end)> receiving(connection.get(), end);

    FrameReader reader(_index, _name);
    // Each round reads once and then dispatches the frames that are complete. Received data counts
    // as activity and puts off the next heartbeat.
    while (connection->IsConnected() && DoReceive(connection, reader) && DispatchFrames(connection, reader))
        _idleTime = 0;
    DebugLog(u"[{0}] Recv thread exit", _name);
}

bool ZPSocket::DoReceive(const Connection& connection, FrameReader& reader)
{
    try {
        const int count = connection->Receive(reader.FreeSpace());
        // Comes before the test for 0, because a shutdown by Abort can also end the read and must
        // not be reported as the peer closing.
        if (connection->IsAborted()) {
            DebugLog(u"[{0}][RecvThread]force exit socket, recv break", _name);
            return false;
        }
        // Caught below, so a peer that closes takes the same path as a failed read.
        if (count == 0)
            throw Error(I18n::Lang::Get("远端主机正常关闭"));
        reader.Commit(count);
        return true;
    } catch (const std::exception& exception) {
        if (connection->IsAborted())
            DebugLog(u"[{0}][RecvThread]recv thread has force exited!", _name);
        else
            HandleRecvError(connection, Describe(exception));
        return false;
    }
}

bool ZPSocket::DispatchFrames(const Connection& connection, FrameReader& reader)
{
    // One at a time: a single read can hold thousands of frames that each inflate to megabytes.
    while (true) {
        // Waits before each frame is decoded, so that the receive thread cannot run far ahead of
        // the actions that the main thread still has to drain.
        _actions.AwaitRoom(*connection);
        std::optional<FrameReader::Frame> frame;
        try {
            frame = reader.Next();
        } catch (const IllegalLengthError& error) {
            HandleRecvError(connection, error.Message());
            return false;
        } catch (const std::exception& exception) {
            const Error error = Error::From(exception);
            HandleRecvError(connection, error.Message() + "\n" + error.StackTrace());
            return false;
        }
        // The socket may have been closed during the wait or the decoding; the frame is then
        // dropped.
        if (connection->IsAborted())
            return false;
        // No complete frame is left; the bytes of a partial one stay in the reader until the next
        // read.
        if (!frame)
            return true;

        // A bad body is shown to the user but does not end the connection, and the message is
        // still dispatched.
        if (frame->BodyError) {
            Engine::Log::Error(frame->BodyError->Summary());
            RunInMainThread([text = frame->BodyError->Message()] { Alert::Ok(text); });
        }
        Dispatch(std::move(frame->Message));
    }
}

// An exception from a handler is reported on the main thread and goes no further, so the receive
// loop continues with the next frame.
void ZPSocket::Dispatch(NetMessage message)
{
    try {
        MessageHandler::OnMessageReceived(shared_from_this(), std::move(message));
    } catch (const std::exception& exception) {
        RunInMainThread([error = Error::From(exception)] {
            ZPDefaultExceptionHandle::ShowAlert(error.Message(), error.StackTrace(), true, true);
            // Logged as every script error is, for standard error, the debug log, crash reports and the exit status;
            // after the dialog, which the log would otherwise open a second time.
            Engine::Log::Exception(error);
        });
    }
}

void ZPSocket::HandleRecvError(const Connection& connection, const String& text)
{
    DebugLog(u"[{0}] [RecvThread] {1}", _name, text);
    if (connection->IsAborted())
        return;
    // Taken only after the abort check, so an error caused by closing does not use it up. The
    // exchange reads and clears in one step, and the choice is fixed here: a cancel that comes
    // before the action runs changes nothing.
    const bool isQuiet = _ignoreRecvErrorOnce.exchange(false);
    if (isQuiet)
        DebugLog(u"IgnoreOnce");
    RunInMainThread([this, connection, isQuiet] {
        // Checked again, because the main thread may have closed or reconnected since this was
        // posted, and Close would then hit the wrong connection.
        if (connection->IsAborted())
            return;
        Close();
        if (!isQuiet)
            ShowThenRun(ErrorMsg::Disconnect(), &ZPSocket::OnError);
    });
}

} // namespace Zeph
