#pragma once
// While it lives, no file of the process grows beyond `bytes`, as under a
// quota: the write that reaches the limit is cut short and the next one fails
// with "File too large", for root as for anyone (SIGXFSZ is ignored
// meanwhile). It needs no privilege and no code of either program, so the
// installer's tests and the program's share it.

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace tvtest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes)
    {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        if (ok_) {
            rlimit lowered = saved_;
            lowered.rlim_cur = std::min(static_cast<rlim_t>(bytes), saved_.rlim_max);
            ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (ok_)
            ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    // Whether the limit is in force.
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
    bool ok_ = false;
};

} // namespace tvtest
