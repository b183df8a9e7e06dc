/*
 * Holds the throwing path of Temporary::Construct, for types without a Construct function.
 */
#include "engine/reflect/Temporary.h"

#include "base/Error.h"

namespace Zeph::Engine {

void Temporary::ThrowNoValue()
{
    throw InvalidCastError("An instance of this class cannot be passed as a value.");
}

} // namespace Zeph::Engine
