#pragma once

#include "base/Any.h"

/// A dumper that release builds leave out; ZPDebug has the one that works.
namespace Zeph::MainDumper {

inline void Dump(const Any& /*obj*/, StringArg /*hint*/) {}

inline String DumpAsString(const Any& /*obj*/, StringArg /*hint*/)
{
    return {};
}

} // namespace Zeph::MainDumper
