#include "net/wire/FrameReader.h"

#include "net/DebugLog.h"
#include "net/wire/Codec.h"
#include "net/wire/CompressTool.h"
#include "net/wire/LengthWord.h"
#include "net/wire/Opcode.h"

namespace Zeph {
namespace {

template <class Span>
int TakeInt(Span& bytes, const char* what)
{
    if (bytes.size() < sizeof(int))
        throw InvalidDataError(Format("The frame ends before its {0}.", what));
    const int value = BigEndian::Decode<int>(bytes.data());
    bytes = bytes.subspan(sizeof(int));
    return value;
}

bool TakeFlag(int& word, int flag, StringView logLine)
{
    if (word < flag)
        return false;
    word -= flag;
    DebugLog(logLine);
    return true;
}

void ReadBody(ByteSpan body, NetMessage& message)
{
    if (message.Opcode == Opcode::Recv::GAME_BINARY || message.Opcode == Opcode::Push::BINARY) {
        message.ByteStream.emplace(body.begin(), body.end());
        return;
    }
    const int length = TakeInt(body, "text length");
    if (length < 0 || length > std::ssize(body))
        throw InvalidDataError(
            Format("A text of {0} bytes does not fit the {1} left in its frame.", length, body.size()));
    message.JsonString.emplace(AsText(body.first(length)));
}

} // namespace

std::span<uint8_t> FrameReader::FreeSpace()
{
    _recvBuff.Shrink();
    if (_recvBuff.IsFull()) {
        const int size = _recvBuff.GetSize();
        _recvBuff.AutoExpand(true);
        DebugLog(u"[{2}][recvThread]expandReceiveBuff, size={0}, sizeAfterExpand={1}", size, _recvBuff.GetSize(),
            _socketName);
    }
    return _recvBuff.GetBuf().subspan(_recvBuff.Len());
}

std::optional<FrameReader::Frame> FrameReader::Next()
{
    if (_recvBuff.GetAvailable() < LengthWord::Size)
        return std::nullopt;

    int length = _recvBuff.ReadInt();
    const bool isCompressed = TakeFlag(length, LengthWord::Compressed, u"compressed net data");
    const bool isEnciphered = TakeFlag(length, LengthWord::Enciphered, u"has encrypted");
    if (length < 0 || length > LengthWord::MaxLength)
        throw IllegalLengthError("illegal packageLen: " + ToString(length));
    if (_recvBuff.GetAvailable() < length) {
        _recvBuff.Offset(-LengthWord::Size);
        return std::nullopt;
    }

    const std::span<uint8_t> payload = _recvBuff.GetBuf().subspan(_recvBuff.GetPos(), length);
    _recvBuff.Offset(length);
    return ParseMsg(payload, isCompressed, isEnciphered);
}

FrameReader::Frame FrameReader::ParseMsg(std::span<uint8_t> payload, bool isDataCompress, bool isEncrypt)
{
    const int inflatedSize = isDataCompress ? TakeInt(payload, "inflated size") : 0;
    if (isEncrypt)
        Codec::Decrypt(Codec::GetZephKey(), payload, 0, static_cast<int>(payload.size()), payload);
    ByteSpan decoded = isDataCompress ? Inflate(payload, inflatedSize) : payload;

    Frame frame;
    NetMessage& message = frame.Message;
    message.Index = TakeInt(decoded, "index");
    message.Opcode = TakeInt(decoded, "opcode");
    DebugLog(u"socketIndex = {0}, index = {1}, opcode = {2}", _socketIndex, message.Index, message.Opcode);
    try {
        if (!decoded.empty())
            ReadBody(decoded, message);
    } catch (const InvalidDataError& error) {
        frame.BodyError = error;
    }
    return frame;
}

ByteSpan FrameReader::Inflate(ByteSpan stream, int size)
{
    if (size <= 0 || size > MaxInflatedSize)
        throw InvalidDataError(Format("A compressed frame cannot hold {0} bytes.", size));
    _uncompressBuff.AutoExpand(false, size);
    const std::span<uint8_t> output = _uncompressBuff.GetBuf();
    const int count = CompressTool::Uncompress(stream, 0, static_cast<int>(stream.size()), output, size);
    if (count < size)
        throw InvalidDataError(
            Format("[recvThread][ERROR]: uncompress len[{0}] should equal the sourceLen[{1}]", count, size));
    return output.first(size);
}

} // namespace Zeph
