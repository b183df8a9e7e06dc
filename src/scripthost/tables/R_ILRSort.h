#pragma once

namespace Zeph {
class ScriptDomain;
}

/// The faster forms of `Ilrt`'s operations that an interpreter domain uses when the rows are objects of a script's
/// class. They run no script code: rows are not constructed, only their int, long, float and text fields are filled,
/// a blob is read by the fields' types, and the sorts go by the named fields and not by the comparison.
namespace Zeph::R_ILRSort {

/// Redirects both sorts, TableAsList, BytesAsList, and TableAsDictionary with int keys.
void Register(ScriptDomain& app);

} // namespace Zeph::R_ILRSort
