#include "base/List.h"

#include "base/Error.h"

#include <string>

namespace Zeph {

bool ListBase::operator==(const ListBase& other) const
{
    if (_storage == other._storage)
        return true;
    if (!_storage || !other._storage || !_storage->Script || !other._storage->Script)
        return false;
    return _storage->Script->Equals(*other._storage->Script);
}

void ListBase::ThrowNull()
{
    throw NullReferenceError("A null list was used.");
}

void ListBase::ThrowIndex(int index, int count)
{
    throw IndexError(String(
        "Index " + std::to_string(index) + " is out of range in a list of " + std::to_string(count) + " items."));
}

} // namespace Zeph
