#pragma once

#include "Content.h"

namespace Zeph::Pack {

/// Decides the bundle of every asset with the loader's own naming code, and works out the manifest that goes with it.
/// Throws for a reference to a missing asset, and for two assets that the loader could not tell apart.
class BundlePlan {
public:
    explicit BundlePlan(const Content& content);

    /// The files of each bundle, by its final name.
    const std::map<String, std::vector<const AssetFile*>>& Bundles() const { return _bundles; }
    /// The content of the manifest's ".asset" file.
    Json Manifest() const;

private:
    void ReadTypePacks();
    void ListExplicitBundle(const AssetFile& file);
    String BundleOf(const AssetFile& file) const;
    void Place(const AssetFile& file);
    void CollectDependencies(const AssetFile& file, std::set<String>& visitedKeys, std::set<String>& bundles) const;
    Json DependencyRecords(bool ofTemplates) const;

    const Content& _content;
    std::multimap<String, const AssetFile*> _filesByKey;
    std::map<String, std::vector<const AssetFile*>> _bundles;
};

} // namespace Zeph::Pack
