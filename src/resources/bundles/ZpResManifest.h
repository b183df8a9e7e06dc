#pragma once

#include "engine/assets/DataAsset.h"
#include "resources/bundles/ResTypeEnum.h"

namespace Zeph {

struct ResDepInfo {
    /// A key, or the name of a scene bundle.
    String AssetName;
    /// Final names, used as they stand.
    std::vector<String> DepBundleNames;
};

/// The asset that lists the exceptions to the naming rules, and the dependencies between bundles. Main thread only.
class ZpResManifest : public Engine::DataAsset {
public:
    /// Adds the content to the tables of ZpResData. Throws at the first bad entry; those before it stay.
    void Init() const;

    /// Both hold a key and then its bundle name, pair after pair.
    std::vector<String> AssetBundleNameInfo;
    std::vector<String> SpriteBundleNameInfo;
    std::vector<ResDepInfo> GameObjectDepsInfo;
    std::vector<ResDepInfo> AssetDepsInfo;
    /// The types that are spread over packs, and at the same index the number of packs.
    std::vector<ResTypeEnum> HashTypes;
    std::vector<int> HashParams;
};

} // namespace Zeph
