/*
 * Lets native Protocol Buffers code read, write and measure a script object through IMessage. The
 * message class forwards the calls through MyAdaptor's method table, and its adaptor class creates
 * and unwraps such messages for a domain.
 */
#pragma once

#include "scripthost/adaptors/MyAdaptor.h"
#include "scripthost/protobuf/IMessage.h"

namespace Zeph {

class MessageAdaptor final : public MyAdaptor, public Protobuf::IMessage {
public:
    using MyAdaptor::MyAdaptor;

    void MergeFrom(Protobuf::CodedInputStream& input) override;
    void WriteTo(Protobuf::CodedOutputStream& output) override;
    int CalculateSize() override;

protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
};

/// Presents script objects as Protocol Buffers messages.
class Adapt_IMessage final : public AdaptorOf<MessageAdaptor, Protobuf::IMessage> {
public:
    using Adaptor = MessageAdaptor;
};

} // namespace Zeph
