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
} // namespace Zeph::Testing
