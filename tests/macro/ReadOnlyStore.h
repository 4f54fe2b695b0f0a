#pragma once

// Makes a directory refuse new files for the life of the object: its write
// permission is taken away, and so is the calling thread's power to ignore
// file permissions (held when the tests run as root). Files in it can still
// be read, so the store loads a macro file there but cannot save it.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace macrotest {

class ReadOnlyStore
{
public:
    explicit ReadOnlyStore(const QString &directory)
        : m_directory(directory)
    {
        m_permissions = QFile::permissions(directory);
        QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner);
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }

    ~ReadOnlyStore()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
        QFile::setPermissions(m_directory, m_permissions);
    }

    // False when this user writes into the directory anyway.
    bool enforced() const { return m_changed || geteuid() != 0; }

    ReadOnlyStore(const ReadOnlyStore &) = delete;
    ReadOnlyStore &operator=(const ReadOnlyStore &) = delete;

private:
    QString m_directory;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
};

} // namespace macrotest
