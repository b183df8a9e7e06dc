#pragma once

namespace Zeph::Engine {

/// An object that derives state from its saved fields.
struct ISerializationReceiver {
    virtual ~ISerializationReceiver() = default;

    /// Its saved fields have been read from a file or copied from another object. It may throw to refuse them.
    virtual void OnAfterDeserialize() = 0;
};

} // namespace Zeph::Engine
