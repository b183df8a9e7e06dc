#pragma once

#include <string>

namespace Zeph::Testing {

/// Faults of a phone's storage at chosen moments, for this process and the children that it forks. While armed, every
/// write, sync and rename of a file below a folder is one step, counted from 0: one step can fail as full storage does
/// (a write stores half of its bytes and then fails), and the process can end right after another, as a kill would.
/// Nothing below the folder is kept in a buffer, so what a child leaves is what a kill at that moment leaves; syncs
/// return at once, since a kill, unlike a power cut, loses nothing that was written.
namespace WriteFaults {

constexpr int Never = -1;

void Arm(const std::string& folder, int failAt, int endAfter = Never);
/// Counts nothing more; the syncs below the folder still return at once until Disarm.
void Pause();
void Disarm();
/// The steps taken since the last Arm.
int Steps();

} // namespace WriteFaults

/// A folder whose names behave as on the default file system of phones, which ignores case and the composition of
/// accented letters but keeps the spelling that a file was made with: while it is on, a path below the folder leads to
/// the file or directory whose name folds as its own does, when there is one. In this process only.
namespace FoldingNames {

void On(const std::string& folder);
void Off();

} // namespace FoldingNames
} // namespace Zeph::Testing
