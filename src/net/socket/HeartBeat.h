#pragma once

namespace Zeph {

class ZPSocket;

/// The keep-alive state of one socket, in seconds of real time. The odd spellings are the established ones. Main thread
/// only.
class HeartBeat {
public:
    static constexpr int IdleTimeToSendHeartBeat = 90;
    static constexpr int HeartBeatWaitTime = 60;

    /// Sends one and starts to wait for its answer, unless it is waiting already.
    void SendHeartBeat(ZPSocket& socket);
    void DoSendHeartBeart(ZPSocket& socket);
    /// Answers the server's own heartbeat.
    void OnHearbeatPush(ZPSocket& socket);
    /// Ends the wait. No other traffic does.
    void RecvHeartBeat(ZPSocket& socket);

    /// When the wait has run out, closes the socket with the disconnect dialog and has all sockets replaced.
    void Update(ZPSocket& socket);

    void OnApplicationPause(bool /*pause*/) { Reset(); }
    /// Forgets a wait.
    void Reset() { *this = {}; }

private:
    bool _isChecking = false;
    double _time = 0;
};

} // namespace Zeph
