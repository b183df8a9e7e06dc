/*
 * Forwards the message interface to script methods by their index in the table from
 * GetAdaptMethods, boxing the streams on the way in and unboxing the size on the way out.
 */
#include "scripthost/adaptors/Adapt_IMessage.h"

#include "engine/reflect/Boxing.h"
#include "scripthost/protobuf/CodedInputStream.h"
#include "scripthost/protobuf/CodedOutputStream.h"

namespace Zeph {

void MessageAdaptor::MergeFrom(Protobuf::CodedInputStream& input)
{
    // The stream must already be owned by a std::shared_ptr, or shared_from_this fails.
    const Any argument = Engine::Box(input.shared_from_this());
    Invoke(0, {&argument, 1});
}

void MessageAdaptor::WriteTo(Protobuf::CodedOutputStream& output)
{
    const Any argument = Engine::Box(output.shared_from_this());
    Invoke(1, {&argument, 1});
}

int MessageAdaptor::CalculateSize()
{
    return Engine::Unbox<int>(Invoke(2));
}

std::vector<AdaptHelper::AdaptMethod> MessageAdaptor::GetAdaptMethods() const
{
    // The order matters: the methods above call these entries as 0, 1 and 2.
    return {{"MergeFrom", 1}, {"WriteTo", 1}, {"CalculateSize", 0}};
}

} // namespace Zeph
