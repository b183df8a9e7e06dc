#pragma once

#include "base/StringMap.h"

#include <mutex>

namespace Zeph::I18n {

/// The part of a language source that lookups read. It outlives its component while it is installed.
struct LangTable {
    /// Guards every table and the state of `Lang`. Only the main thread writes, so it may read without it.
    static inline std::mutex Lock;

    String LangCode;
    StringMap<String> Texts;
};

} // namespace Zeph::I18n
