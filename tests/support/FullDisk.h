#pragma once

#include <sys/resource.h>

#include <csignal>

// A disk that is full past `bytes` for this process while the object lives: files may
// not grow beyond that size, and a write that would fails (EFBIG) as on a full disk,
// without root and without a small filesystem of its own.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};
