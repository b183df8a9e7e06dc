/*
 * Gathers the content that the command line names and has it written. Errors thrown on the way are
 * printed and give exit code 1.
 */
#include "Packer.h"
#include "bindings/AllBindings.h"
#include "engine/reflect/Registry.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app("Packs content folders into the app's read-only directory.", "zeph-pack");
    std::string output;
    std::vector<std::string> folders;
    std::vector<std::string> assets;
    app.add_option("-o,--output", output, "The directory to write")->required();
    // Each "--asset" takes a single value, so the folders that follow are not taken for further
    // assets.
    app.add_option("--asset", assets, "A further file, packed as the asset of its own name")
        ->check(CLI::ExistingFile)
        ->allow_extra_args(false);
    app.add_option("folders", folders, "Content folders; a later one's files replace an earlier one's")
        ->required()
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    try {
        // The classes must be registered before content is added, because the checks of templates
        // look up components by name in this registry.
        Zeph::Engine::Registry::Global().Include(Zeph::RegisterAllBindings);
        Zeph::Pack::Content content;
        for (const std::string& folder : folders)
            content.AddFolder(folder);
        // Assets come after all folders, so one given here replaces a folder's file of the same
        // entry name.
        for (const std::string& asset : assets)
            content.AddAsset(asset);
        Zeph::Pack::WriteReadOnlyDirectory(content, output);
        return 0;
    } catch (const std::exception& exception) {
        std::cerr << "zeph-pack: " << exception.what() << '\n';
        return 1;
    }
}
