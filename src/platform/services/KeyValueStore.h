#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

// What a key holds: nothing (or a type the store does not read), an integer or a text.
using KeyValueStoreValue = std::variant<std::monostate, std::int64_t, std::string>;

// The game's persistent key-value store: one SQLite file, store.db, in the data folder,
// with one table kv(key TEXT PRIMARY KEY, value). Integers are stored as INTEGER and
// strings as TEXT, so a save can be read with the sqlite3 tool.
//
// Every write is its own transaction, committed and synced before the call returns: a
// process killed at any moment leaves each key with an old or a new value, never a torn
// one. A write that cannot be made (the file locked by another program, a full disk)
// never makes the caller wait: it is kept in memory, later writes queue behind it, and
// retryPending() writes them together; a kill loses whole queued writes, never half of
// one. No call throws. Failures are logged; reads of a closed store give the default,
// writes to it false.
//
// Reading a key as the other type: an integer reads as its decimal text, and a text
// reads as an integer when it is exactly a decimal 64-bit integer ("42", "-7").
// Anything else (other text, or a REAL or BLOB written by hand) gives the default.
class KeyValueStore {
  public:
    static constexpr const char* kFileName = "store.db";

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens store.db in the folder, creating the folder and the file as needed. A file
    // whose index alone is damaged is mended from its table (a warning is logged); one
    // that is not a sound database otherwise is renamed to store.db.corrupt-YYYYMMDD-HHMMSS (UTC)
    // and kept, an error is logged, and a fresh store is started. False when no store
    // could be opened; the store is then closed.
    bool open(const std::filesystem::path& folder);
    // A store kept in memory only, gone when closed.
    bool openInMemory();
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // The store file; empty when closed or in memory.
    const std::filesystem::path& path() const { return path_; }

    bool has(std::string_view key) const;
    std::int64_t getInt(std::string_view key, std::int64_t defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool setInt(std::string_view key, std::int64_t value);
    bool setString(std::string_view key, std::string_view value);
    // Deletes the key; true also when it was not there.
    bool remove(std::string_view key);
    // Writes are durable already; this also folds the write-ahead log into store.db.
    bool flush();

    // Whether saves are not reaching the disk: the store could not be opened on its
    // folder (a read-only, full or locked folder), or writes are waiting because the
    // file is locked or full. Cleared when the waiting writes are written.
    bool savesFailing() const { return savesFailing_; }
    // Writes that could not be made are kept in memory (reads see them) and every later
    // write waits behind them; this writes them all in one transaction, so all of them
    // land or none (the engine calls it now and then). True when nothing waits.
    bool retryPending();
    bool hasPending() const { return !pending_.empty(); }
    // The folder the store was asked to open, even when it could not.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    enum class OpenResult { Opened, NotADatabase, Failed };
    enum class CheckResult { Sound, Damaged, Failed };
    using StoredValue = KeyValueStoreValue;
    // A write kept until it can be made; a value of nothing deletes the key.
    struct PendingWrite {
        std::string key;
        StoredValue value;
    };
    const PendingWrite* pendingFor(std::string_view key) const;
    void queue(std::string_view key, StoredValue value);
    bool writeInTransaction(const PendingWrite& waiting);

    OpenResult openFile(const std::filesystem::path& file);
    OpenResult prepareSchema();
    CheckResult integrityCheck();
    bool repairIndex();
    bool moveAside(const std::filesystem::path& file);
    StoredValue read(std::string_view key) const;
    template <typename Value>
    bool write(std::string_view key, Value value);
    bool writable();
    void reportError(std::string_view action) const;
    void reportError(std::string_view action, std::string_view key) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::filesystem::path folder_;
    bool reportedClosed_ = false;
    bool savesFailing_ = false;
    std::vector<PendingWrite> pending_;
};
