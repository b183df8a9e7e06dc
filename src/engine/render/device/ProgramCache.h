#pragma once

#include "base/String.h"

#include <GLES3/gl3.h>

#include <string>

namespace Zeph::Engine {

/// Linked programs kept in files, so that a later run hands the driver what it made before instead of compiling the
/// sources again. A file belongs to one driver and one pair of sources; one that is damaged or that the driver refuses
/// only costs the compiling. Main thread, with the context current.
class ProgramCache {
public:
    /// Keeps nothing when `folder` is empty or the driver cannot give its programs back.
    explicit ProgramCache(String folder);

    /// Links `program` from the file of these sources, and says whether that worked.
    bool Load(GLuint program, const std::string& vertex, const std::string& fragment) const;
    /// Asks the driver to keep what `Store` needs; call before linking.
    void PrepareToStore(GLuint program) const;
    /// Keeps a linked program for the next run. The file is written on another thread, and a failure to write it is
    /// no error.
    void Store(GLuint program, const std::string& vertex, const std::string& fragment) const;

private:
    std::string KeyOf(const std::string& vertex, const std::string& fragment) const;
    String PathOf(const std::string& key) const;

    String _folder;
    /// What makes one driver's programs unfit for another.
    std::string _driver;
};

} // namespace Zeph::Engine
