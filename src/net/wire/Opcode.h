#pragma once

/// What a frame means; docs/wire.md gives the bodies. managed/Opcode.cs repeats the values, as constants of C#.
namespace Zeph::Opcode {

namespace Send {
constexpr int HEART_BEAT = 1;
constexpr int HEART_BEAT_RES = 2;
constexpr int LOGIN = 10;
constexpr int CHAT = 17;
constexpr int GAME = 100;
constexpr int GAME_BINARY = 101;
} // namespace Send

namespace Recv {
constexpr int ERROR = 1000;
constexpr int HEART_BEAT = 1001;
constexpr int LOGIN = 1010;
constexpr int CHAT = 1021;
constexpr int GAME = 1100;
constexpr int GAME_BINARY = 1101;
} // namespace Recv

namespace Push {
constexpr int ERROR = 2000;
constexpr int HEART_BEAT = 2001;
constexpr int INFO = 2010;
constexpr int USER = 2011;
constexpr int SYSTEM = 2012;
constexpr int BINARY = 2013;
} // namespace Push

/// The types of a chat request.
namespace Chat {
constexpr int GET_HISTORY = 1;
constexpr int CHAT = 2;
} // namespace Chat

} // namespace Zeph::Opcode
