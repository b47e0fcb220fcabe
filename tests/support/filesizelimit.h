// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <csignal>

#include <sys/resource.h>

// The soft limit on the size of a file the process writes (ulimit -f), put
// back on leaving; SIGXFSZ is ignored meanwhile, as a shell's trap '' XFSZ
// would, so that a write beyond it cannot end the test and only the
// program's own handling of the short write is tested.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &kept);
        struct rlimit limit = kept;
        limit.rlim_cur = bytes;
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        previous = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, previous);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return set; }

private:
    struct rlimit kept = {};
    void (*previous)(int) = SIG_DFL;
    bool set = false;
};

#endif // FILESIZELIMIT_H
