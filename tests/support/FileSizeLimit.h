#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

/// While it lives, a write beyond the size fails, as on a disk that has become full. Programs that are started
/// meanwhile keep the limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_formerHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_former);
        const rlimit limit{bytes, m_former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    void (*m_formerHandler)(int);
    rlimit m_former{};
};
