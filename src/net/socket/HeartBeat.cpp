/*
 * Sends a socket's heartbeat frames and closes the socket when an answer stays out too long.
 * SendHeartBeat starts the wait, RecvHeartBeat ends it, and Update checks it against the real
 * time.
 */
#include "net/socket/HeartBeat.h"

#include "engine/host/Time.h"
#include "net/rpc/BaseRpc.h"
#include "net/socket/ZPSocketManager.h"

namespace Zeph {
namespace {

void SendWithoutBody(ZPSocket& socket, int opcode)
{
    socket.SendFrame(BaseRpc::IncreaseIndex(socket.Index()), opcode, [](ByteArray&) {});
}

} // namespace

void HeartBeat::SendHeartBeat(ZPSocket& socket)
{
    if (_isChecking)
        return;
    DoSendHeartBeart(socket);
    _isChecking = true;
    _time = Engine::Time::PreciseRealtime();
}

void HeartBeat::DoSendHeartBeart(ZPSocket& socket)
{
    SendWithoutBody(socket, Opcode::Send::HEART_BEAT);
}

void HeartBeat::OnHearbeatPush(ZPSocket& socket)
{
    SendWithoutBody(socket, Opcode::Send::HEART_BEAT_RES);
}

void HeartBeat::RecvHeartBeat(ZPSocket& /*socket*/)
{
    _isChecking = false;
    _time = Engine::Time::PreciseRealtime();
}

void HeartBeat::Update(ZPSocket& socket)
{
    // A wait that began at second 100 runs out at 160.
    if (!_isChecking || Engine::Time::PreciseRealtime() - _time < HeartBeatWaitTime)
        return;
    // Ends the wait before closing, so that a later Update does not act on the same one again.
    Reset();
    socket.Close("HeartBeat timeout");
    if (const auto manager = ZPSocketManager::Instance())
        manager->ClearAllSockets();
}

} // namespace Zeph
