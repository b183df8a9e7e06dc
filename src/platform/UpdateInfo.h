#pragma once

#include "base/String.h"

// The answer of the version check. The fields are spelled as the keys of its JSON.

namespace Zeph {

enum class UpdateType { NONE, HOT_UPDATE, PACKAGE_UPDATE, Both };
enum class PackageUpdateMode { DOWNLOAD = 1, OPEN_URL, OPEN_STORE, NOTICE };

struct UpdateInfo {
    /// The new version.
    String ver;
    String desc;
    /// Where the patch or the package is.
    String url;
    int size = 0;
    int force = 0;
    /// Of the patch's file list.
    String md5;
    PackageUpdateMode mode{};
};

struct P_UpdateData {
    UpdateType type = UpdateType::NONE;
    int time = 0;
    UpdateInfo data;
};

} // namespace Zeph
