/*
 * Answers each decoded frame according to its opcode; chat, text calls and binary echoes need a
 * login first. Handle wraps Route, so an exception from parsing becomes a BadParameters answer and
 * the connection goes on. Answers repeat the request's index, while pushes carry index 0. Players,
 * uids and chat history are shared by the client threads under one mutex, which is not recursive,
 * so no method may call another that locks while holding it.
 */
#include "devserver/game/Game.h"

#include "base/Crypto.h"
#include "base/Error.h"
#include "base/Hex.h"
#include "base/Json.h"

namespace Zeph::DevServer {
namespace {

// These stay below 1000, because Peer::Receive takes a larger opcode as a sign that it used the
// wrong key.
enum ClientOpcode {
    HeartBeat = 1,
    HeartBeatReply = 2,
    Login = 10,
    ChatRequest = 17,
    TextRequest = 100,
    BinaryRequest = 101
};
enum ServerOpcode {
    ErrorAnswer = 1000,
    HeartBeatAnswer = 1001,
    LoginAnswer = 1010,
    ChatLine = 1021,
    TextAnswer = 1100,
    BinaryAnswer = 1101,
    ErrorPush = 2000
};
enum ErrorCode {
    UndefinedOpcode = -1,
    UnknownFunction = -2,
    NotLoggedIn = -4,
    LoginFailed = -5,
    BadParameters = -6,
    AccountConflict = -7
};
enum ChatType { GetHistory = 1, Say = 2 };

constexpr size_t HistoryLength = 50;

// These echo in a fixed framing, whatever the request's was, so a client can exercise each way of
// decoding.
const std::map<std::string, Framing> EchoFramings = {{"echoPlain", Framing::Plain},
    {"echoEnciphered", Framing::Enciphered}, {"echoCompressed", Framing::Compressed}, {"echoPacked", Framing::Both}};

// Copies only the enciphering; an answer framed this way is not compressed.
Framing FramingLike(const Packet& request)
{
    return request.WasEnciphered ? Framing::Enciphered : Framing::Plain;
}

void Answer(Peer& peer, const Packet& request, int opcode, const Json& value)
{
    peer.SendText(request.Index, opcode, ToJsonText(value).ToUtf8(), FramingLike(request));
}

// The body is a pair, for example [-4,"Log in first."].
void Refuse(Peer& peer, const Packet& request, ErrorCode code, const std::string& reason)
{
    Answer(peer, request, ErrorAnswer, Json::array({code, reason}));
}

void Call(Peer& peer, const Packet& request)
{
    BodyReader body(request.Body);
    // The body holds two texts, and they must be read in this order. Echoes return the second
    // unparsed; only push needs it to be JSON.
    const std::string function = body.Text();
    const std::string parameters = body.Text();
    if (function == "echo") {
        peer.SendText(request.Index, TextAnswer, parameters, FramingLike(request));
    } else if (EchoFramings.contains(function)) {
        peer.SendText(request.Index, TextAnswer, parameters, EchoFramings.at(function));
    } else if (function == "push") {
        const Json push = ParseJson(parameters);
        // The push goes out before the answer. If a field is missing, at() throws before anything
        // is sent, and the client gets BadParameters.
        peer.SendText(0, push.at("opcode").get<int>(), push.at("text").get<std::string>(), FramingLike(request));
        Answer(peer, request, TextAnswer, Json::object());
    } else {
        Refuse(peer, request, UnknownFunction, "Unknown function: " + function);
    }
}

void EchoBinary(Peer& peer, const Packet& request)
{
    peer.SendBytes(Wire::EncodeFrame(request.Index, BinaryAnswer, request.Body, FramingLike(request)));
}

} // namespace

void Game::Handle(const std::shared_ptr<Peer>& peer, const Packet& packet)
{
    try {
        Route(peer, packet);
    } catch (const std::exception& exception) {
        Refuse(*peer, packet, BadParameters, exception.what());
    }
}

void Game::Leave(const std::shared_ptr<Peer>& peer)
{
    // Erasing does nothing for a peer that never logged in. Uids stay, so a name that returns gets
    // its old number.
    const std::scoped_lock lock(_mutex);
    _players.erase(peer);
}

void Game::Route(const std::shared_ptr<Peer>& peer, const Packet& packet)
{
    switch (packet.Opcode) {
    case HeartBeat:
        peer->SendBytes(Wire::EncodeFrame(packet.Index, HeartBeatAnswer, "", FramingLike(packet)));
        return;
    case HeartBeatReply:
        return;
    case Login:
        return LogIn(peer, packet);
    case ChatRequest:
    case TextRequest:
    case BinaryRequest:
        break;
    default:
        return Refuse(*peer, packet, UndefinedOpcode, "Undefined opcode: " + std::to_string(packet.Opcode));
    }

    // A copy of the name, taken under a lock that is released again before Chat takes it.
    const std::optional<std::string> name = NameOf(peer);
    if (!name)
        Refuse(*peer, packet, NotLoggedIn, "Log in first.");
    else if (packet.Opcode == ChatRequest)
        Chat(*peer, *name, packet);
    else if (packet.Opcode == TextRequest)
        Call(*peer, packet);
    else
        EchoBinary(*peer, packet);
}

void Game::LogIn(const std::shared_ptr<Peer>& peer, const Packet& packet)
{
    BodyReader body(packet.Body);
    if (const std::string function = body.Text(); function != "login")
        return Refuse(*peer, packet, UnknownFunction, "Unknown function: " + function);
    const Json parameters = ParseJson(body.Text());
    const std::string name = parameters.value("name", "");
    if (name.empty())
        return Refuse(*peer, packet, LoginFailed, "A name is needed.");

    // Sixteen bytes become 32 hex digits. The client learns them from the answer below; until then
    // its frames still use the default key, which Receive falls back to.
    const std::string uidKey = Hex::Encode(Crypto::RandomBytes(16)).ToUtf8();
    peer->SetSessionKey(Wire::SessionKey(uidKey, parameters.value("version", "1.0.0")));

    const std::scoped_lock lock(_mutex);
    for (const auto& [other, otherName] : _players) {
        // A peer that logs in again under its own name is not thrown out.
        if (otherName == name && other != peer) {
            other->SendText(
                0, ErrorPush, Json::array({AccountConflict, "This account has logged in elsewhere."}).dump());
            // This only shuts the connection down. The entry is erased later by that client's own
            // thread through Leave, so the map does not change during this loop.
            other->Close();
        }
    }
    _players[peer] = name;
    // The first name gets 1, the next new one 2; a known name keeps its number because try_emplace
    // does not overwrite.
    const size_t uid = _uids.try_emplace(name, _uids.size() + 1).first->second;
    Answer(*peer, packet, LoginAnswer, {{"uid", uid}, {"name", name}, {"uidKey", uidKey}});
}

void Game::Chat(Peer& peer, const std::string& name, const Packet& packet)
{
    BodyReader body(packet.Body);
    const int type = body.Int();
    const int channel = body.Int();
    const int state = body.Int();

    // Held while sending as well, so that players receive lines in the order in which the history
    // stores them.
    const std::scoped_lock lock(_mutex);
    std::deque<std::string>& history = _history[channel];
    if (type == GetHistory) {
        // Each stored line is a separate frame with the request's index; an empty channel sends
        // none.
        for (const std::string& line : history)
            peer.SendText(packet.Index, ChatLine, line, FramingLike(packet));
    } else if (type == Say) {
        // Throws when the text is missing, before the history is touched.
        const std::string text = ParseJson(body.Text()).at("text").get<std::string>();
        history.push_back(Json{{"channel", channel}, {"state", state}, {"name", name}, {"text", text}}.dump());
        // The 51st line pushes out the oldest, so back() is still the new line.
        if (history.size() > HistoryLength)
            history.pop_front();
        // The speaker is among the players and receives the line too.
        for (const auto& player : _players)
            player.first->SendText(0, ChatLine, history.back(), FramingLike(packet));
    } else {
        Refuse(peer, packet, UnknownFunction, "Unknown chat type: " + std::to_string(type));
    }
}

std::optional<std::string> Game::NameOf(const std::shared_ptr<Peer>& peer)
{
    const std::scoped_lock lock(_mutex);
    const auto found = _players.find(peer);
    return found == _players.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Zeph::DevServer
