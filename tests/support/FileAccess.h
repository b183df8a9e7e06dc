#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zeph::Testing {

/// Root reads and writes files whatever their permissions say, as no app on a phone can. This takes that power from
/// this process and from every program that it starts from now on, so that a file without read permission cannot be
/// read. Says whether it worked.
inline bool LoseRootFileAccess()
{
    if (geteuid() != 0)
        return true;
    constexpr int Overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    if (syscall(SYS_capget, &header, sets) != 0)
        return false;
    for (const int capability : Overrides) {
        // The bounding set is what a program that root starts gets back.
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0)
            return false;
        sets[capability / 32].effective &= ~(1u << capability % 32);
        sets[capability / 32].permitted &= ~(1u << capability % 32);
    }
    return syscall(SYS_capset, &header, sets) == 0;
}

} // namespace Zeph::Testing
