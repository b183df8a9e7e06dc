#pragma once

/// The code that comes first in a server's error text. managed/NetworkError.cs repeats the values, as constants of C#.
namespace Zeph::NetworkError {

constexpr int ERR_UNDEFINED_OPCODE = -1;
constexpr int ERR_INVOKE_JAVA_METHOD = -2;
constexpr int ERR_SERVER_STOPPED = -3;
constexpr int ERR_UNAUTHEN = -4;
constexpr int ERR_FAILED_TO_LOGIN = -5;
constexpr int ERR_JSON_FAILED = -6;
constexpr int ERR_ACCOUNT_CONFLICT = -7;
constexpr int ERR_HEART_BEAT_FAILED = -8;
constexpr int ERR_SERVER_EXCEPTION = -9;

} // namespace Zeph::NetworkError
