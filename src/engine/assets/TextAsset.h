#pragma once

#include "base/Bytes.h"
#include "engine/assets/Asset.h"

namespace Zeph::Engine {

/// The content of a file as it is, text or not.
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes data) : _data(std::move(data)) {}

    const Bytes& Data() const { return _data; }
    String Text() const { return DecodeText(_data); }

private:
    Bytes _data;
};

} // namespace Zeph::Engine
