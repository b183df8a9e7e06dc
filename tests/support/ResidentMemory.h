#pragma once

#include <fstream>
#include <unistd.h>

namespace Zeph::Testing {

/// How much of this process is in memory now.
inline long ResidentKilobytes()
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace Zeph::Testing
