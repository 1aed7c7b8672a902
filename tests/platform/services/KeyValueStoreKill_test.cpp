#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/services/KeyValueStore.h"
#include "support/TempFolder.h"

namespace {

// A record of several database pages whose every byte follows from its sequence number,
// so a half-written one cannot pass for a whole one.
std::string recordFor(std::int64_t sequence) {
    std::string record = "seq=" + std::to_string(sequence) + ";";
    std::uint64_t state = static_cast<std::uint64_t>(sequence) * 0x9E3779B97F4A7C15ull + 1;
    while (record.size() < 20000) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        record.push_back(static_cast<char>('a' + (state >> 59)));
    }
    return record + ";end";
}

std::int64_t sequenceOf(const std::string& record) {
    return record.starts_with("seq=") ? std::stoll(record.substr(4)) : -1;
}

[[noreturn]] void killSelf(int) {
    raise(SIGKILL);
    _exit(6);
}

// Kills this process once it has used `cpuMicroseconds` of processor time: wherever it
// happens to be then, so the kill does not line up with the writer's loop.
void armKillTimer(long cpuMicroseconds) {
    signal(SIGPROF, killSelf);
    itimerval timer{};
    timer.it_value.tv_sec = cpuMicroseconds / 1000000;
    timer.it_value.tv_usec = cpuMicroseconds % 1000000;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

// The child: writes records as fast as it can and reports each committed one on the pipe.
[[noreturn]] void runWriter(const std::filesystem::path& folder, int reportFd,
                            long killAfterCpuMicroseconds) {
    KeyValueStore store;
    if (!store.open(folder)) {
        _exit(2);
    }
    std::int64_t sequence = store.getInt("count", 0);
    for (int i = 0; i < 100000; ++i) {
        // A few commits first, so that every round has something to find.
        if (i == 3) {
            armKillTimer(killAfterCpuMicroseconds);
        }
        ++sequence;
        if (!store.setString("record", recordFor(sequence)) || !store.setInt("count", sequence)) {
            _exit(3);
        }
        if (write(reportFd, &sequence, sizeof sequence) != sizeof sequence) {
            _exit(4);
        }
    }
    _exit(5);
}

// Runs a writer until it is killed; returns the last commit it reported.
std::int64_t runWriterUntilKilled(const std::filesystem::path& folder,
                                  long killAfterCpuMicroseconds) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe";
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        runWriter(folder, fds[1], killAfterCpuMicroseconds);
    }
    close(fds[1]);
    std::int64_t last = -1;
    std::int64_t reported = 0;
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) {
        last = reported;
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, status " << status;
    return last;
}

TEST(KeyValueStoreKill, KilledWriterLeavesTheLastCommittedValueWhole) {
    TempFolder folder;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::int64_t lastReported = runWriterUntilKilled(folder.path(), 4000 + 2300 * round);
        ASSERT_GT(lastReported, 0);

        KeyValueStore store;
        ASSERT_TRUE(store.open(folder.path()));
        const std::string record = store.getString("record");
        const std::int64_t sequence = sequenceOf(record);
        // The write in flight at the kill may or may not have committed; nothing else.
        EXPECT_TRUE(sequence == lastReported || sequence == lastReported + 1)
            << "record " << sequence << ", last reported " << lastReported;
        EXPECT_TRUE(record == recordFor(sequence)) << "torn record " << sequence;
        const std::int64_t count = store.getInt("count", -1);
        EXPECT_TRUE(count == lastReported || count == lastReported + 1) << count;
        EXPECT_LE(count, sequence);
    }
}

}  // namespace
