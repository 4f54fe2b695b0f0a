#pragma once

// Makes file permissions apply to the calling thread for the life of the
// object: takes away its power to ignore them (held when the tests run as
// root). active() tells whether permissions are enforced now.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsApply
{
public:
    PermissionsApply()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        const unsigned mask = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        reduced[0].effective &= ~mask;
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionsApply()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }
    bool active() const { return m_changed || geteuid() != 0; }

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};
