/*
 * Registers a forwarding file layer (VFS) with SQLite that can kill the process partway through a
 * chosen write-ahead-log commit. install wraps the default VFS, and vfsOpen then places a KillFile
 * in front of each real file, so that file calls pass through to the real methods. fileWrite alone
 * acts on what it sees: it counts commit frame headers down from the number that arm sets and
 * calls killNow when the count reaches zero. The state is global to the process. A database must
 * be opened after install to be covered, because a connection keeps the VFS it was opened with.
 */
#include "platform/script/StoreKillSwitch.h"

#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sqlite3.h>

namespace {

// A log is one 32-byte file header followed by frames, each a 24-byte header and then one page, so
// the first frame header sits at offset 32.
constexpr int kWalHeaderBytes = 32;
constexpr int kFrameHeaderBytes = 24;

// Both the target of the forwarded calls and the installed flag: it is non-null exactly while the
// wrapper is registered.
sqlite3_vfs* realVfs = nullptr;
// Static because SQLite keeps the pointer it is given at registration and does not copy the
// struct.
sqlite3_vfs killVfs;
// Commits still to go, counting the one to be cut; 0 means disarmed.
int commitsLeft = 0;

// SQLite allocates szOsFile bytes per file and treats them as an sqlite3_file, so base must stay
// the first member. With 8-byte pointers the struct takes 16 bytes including padding, and the real
// file starts at byte 16, still aligned for its own pointers.
struct KillFile {
    sqlite3_file base;
    bool wal;
    // The real file follows in the same allocation.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

KillFile* killFile(sqlite3_file* file) {
    return reinterpret_cast<KillFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return killFile(file)->real();
}

const sqlite3_io_methods& methods(sqlite3_file* file) {
    return *real(file)->pMethods;
}

// Frame headers are written on their own; bytes 4-7 hold the database size after a
// commit, and 0 in every other frame.
bool isCommitFrameHeader(const void* data, int bytes, sqlite3_int64 offset) {
    // The exact size tells a frame header from a page, which is at least 512 bytes, and from the
    // 32-byte file header.
    if (bytes != kFrameHeaderBytes || offset < kWalHeaderBytes)
        return false;
    const auto* header = static_cast<const unsigned char*>(data);
    // Only zero or non-zero matters, so the byte order of the field does not: 00 00 00 05 gives 5,
    // a commit that leaves five pages.
    return (header[4] | header[5] | header[6] | header[7]) != 0;
}

int fileClose(sqlite3_file* file) {
    int status = methods(file).xClose(real(file));
    // A null method table is how SQLite recognises a closed file; the memory itself belongs to
    // SQLite and is not freed here.
    file->pMethods = nullptr;
    return status;
}
int fileRead(sqlite3_file* file, void* data, int bytes, sqlite3_int64 offset) {
    return methods(file).xRead(real(file), data, bytes, offset);
}
int fileWrite(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    // The decrement comes last in the chain, so only commit headers in a log use up the count.
    // After arm(2) the first commit takes it from 2 to 1 and passes, and the second takes it to 0
    // and is cut. The test for a positive count keeps a disarmed switch at 0.
    const bool cut = killFile(file)->wal && commitsLeft > 0 &&
                     isCommitFrameHeader(data, bytes, offset) && --commitsLeft == 0;
    // The header is written before the kill. SQLite would write the frame's page in a later call,
    // which never comes, so recovery finds a commit frame whose checksum does not match and
    // ignores the transaction.
    int status = methods(file).xWrite(real(file), data, bytes, offset);
    if (cut) {
        StoreKillSwitch::killNow("killed in the middle of a store write");
    }
    return status;
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return methods(file).xTruncate(real(file), size);
}
int fileSync(sqlite3_file* file, int flags) {
    return methods(file).xSync(real(file), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return methods(file).xFileSize(real(file), size);
}
int fileLock(sqlite3_file* file, int level) {
    return methods(file).xLock(real(file), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return methods(file).xUnlock(real(file), level);
}
int fileCheckLock(sqlite3_file* file, int* reserved) {
    return methods(file).xCheckReservedLock(real(file), reserved);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return methods(file).xFileControl(real(file), op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    return methods(file).xSectorSize(real(file));
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return methods(file).xDeviceCharacteristics(real(file));
}
int fileShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    return methods(file).xShmMap(real(file), region, size, extend, map);
}
int fileShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return methods(file).xShmLock(real(file), offset, count, flags);
}
void fileShmBarrier(sqlite3_file* file) {
    methods(file).xShmBarrier(real(file));
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    return methods(file).xShmUnmap(real(file), deleteFlag);
}
int fileFetch(sqlite3_file* file, sqlite3_int64 offset, int bytes, void** page) {
    return methods(file).xFetch(real(file), offset, bytes, page);
}
int fileUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return methods(file).xUnfetch(real(file), offset, page);
}

// The write-ahead log needs the shared-memory and mapping calls, so every file offers
// them; SQLite's own Unix files always do.
const sqlite3_io_methods kFileMethods = {3,
                                         fileClose,
                                         fileRead,
                                         fileWrite,
                                         fileTruncate,
                                         fileSync,
                                         fileSize,
                                         fileLock,
                                         fileUnlock,
                                         fileCheckLock,
                                         fileControl,
                                         fileSectorSize,
                                         fileDeviceCharacteristics,
                                         fileShmMap,
                                         fileShmLock,
                                         fileShmBarrier,
                                         fileShmUnmap,
                                         fileFetch,
                                         fileUnfetch};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = killFile(file);
    // SQLite calls xClose after a failed open if the method table is set, so it stays null until
    // the real file is open and accepted.
    wrapper->base.pMethods = nullptr;
    // SQLite passes this flag when it opens the log, which keeps writes to the main database and
    // other files out of the count.
    wrapper->wal = (flags & SQLITE_OPEN_WAL) != 0;
    int status = realVfs->xOpen(realVfs, name, wrapper->real(), flags, outFlags);
    if (status != SQLITE_OK)
        return status;
    // kFileMethods promises version 3, so an older real file would have no functions behind the
    // mapping calls. Such a file is closed here, since SQLite will not close a wrapper whose
    // method table is null.
    if (!wrapper->real()->pMethods || wrapper->real()->pMethods->iVersion < 3) {
        if (wrapper->real()->pMethods)
            wrapper->real()->pMethods->xClose(wrapper->real());
        return SQLITE_CANTOPEN;
    }
    wrapper->base.pMethods = &kFileMethods;
    return SQLITE_OK;
}
// This and the calls below pass realVfs rather than the wrapper they were called on, because a VFS
// may keep private data in its own struct.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return realVfs->xDelete(realVfs, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    return realVfs->xAccess(realVfs, name, flags, result);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realVfs->xFullPathname(realVfs, name, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
void vfsDlError(sqlite3_vfs*, int size, char* out) {
    realVfs->xDlError(realVfs, size, out);
}
void (*vfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return realVfs->xDlSym(realVfs, library, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* library) {
    realVfs->xDlClose(realVfs, library);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return realVfs->xRandomness(realVfs, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) {
    return realVfs->xSleep(realVfs, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* now) {
    return realVfs->xCurrentTime(realVfs, now);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return realVfs->xGetLastError(realVfs, size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return realVfs->xCurrentTimeInt64(realVfs, now);
}

}  // namespace

bool StoreKillSwitch::install() {
    if (realVfs)
        return true;
    sqlite3_vfs* found = sqlite3_vfs_find(nullptr);
    // Version 2 is the first with xCurrentTimeInt64, which the wrapper forwards without a check of
    // its own.
    if (!found || found->iVersion < 2)
        return false;
    realVfs = found;
    killVfs = sqlite3_vfs{};
    killVfs.iVersion = 2;
    // Room for the wrapper and the real file in one allocation; KillFile::real depends on this
    // sum.
    killVfs.szOsFile = static_cast<int>(sizeof(KillFile)) + found->szOsFile;
    killVfs.mxPathname = found->mxPathname;
    killVfs.zName = "casino-kill-switch";
    killVfs.xOpen = vfsOpen;
    killVfs.xDelete = vfsDelete;
    killVfs.xAccess = vfsAccess;
    killVfs.xFullPathname = vfsFullPathname;
    killVfs.xDlOpen = vfsDlOpen;
    killVfs.xDlError = vfsDlError;
    killVfs.xDlSym = vfsDlSym;
    killVfs.xDlClose = vfsDlClose;
    killVfs.xRandomness = vfsRandomness;
    killVfs.xSleep = vfsSleep;
    killVfs.xCurrentTime = vfsCurrentTime;
    killVfs.xGetLastError = vfsGetLastError;
    killVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes this the default VFS, so code that opens a database without naming one gets the
    // wrapper. On failure realVfs is cleared, which keeps installed() false and lets a later call
    // try again.
    if (sqlite3_vfs_register(&killVfs, 1) != SQLITE_OK) {
        realVfs = nullptr;
        return false;
    }
    return true;
}

bool StoreKillSwitch::installed() {
    return realVfs != nullptr;
}

void StoreKillSwitch::arm(int commit) {
    // Replaces any count still running, and a negative number disarms just as 0 does.
    commitsLeft = commit > 0 ? commit : 0;
}

void StoreKillSwitch::killNow(const char* why) {
    // Straight to the file descriptor: nothing buffered may be lost or flushed later.
    char line[160];
    int length = std::snprintf(line, sizeof line, "casino: %s (SIGKILL)\n", why);
    if (length > 0)
        (void)!::write(STDERR_FILENO, line, static_cast<size_t>(length));
    ::kill(::getpid(), SIGKILL);
    // Keeps the [[noreturn]] promise should kill return before the signal has ended this thread.
    for (;;)
        ::pause();
}
