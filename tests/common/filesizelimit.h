#pragma once
// A disk that takes a file only in part, for the tests of what the program
// writes: while a TFileSizeLimit lives, no file of this process may grow
// beyond the limit (RLIMIT_FSIZE); a write across it is cut short and the
// next one fails (EFBIG) instead of ending the process (SIGXFSZ ignored).
// Both are restored when it goes.

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FSignal);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    rlimit FOld{};
    void (*FSignal)(int) = SIG_DFL;
};
