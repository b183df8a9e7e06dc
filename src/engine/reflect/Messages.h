#pragma once

#include "base/Any.h"

namespace Zeph::Engine {

class Object;

/// Calls the method called `name` that the class of `target`, or the nearest base, has registered with `Message` or
/// `Method` and that has at most one parameter. Returns false when there is none.
///
/// A method without a parameter ignores `argument`; one whose parameter it does not fit throws an invalid-cast error.
bool DeliverMessage(Object& target, StringArg name, const Any& argument = {});

} // namespace Zeph::Engine
