#include "platform/services/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/services/DataFolder.h"
#include "platform/services/FileAside.h"
#include "platform/services/Log.h"

namespace {

KeyValueStoreValue storedValue(std::int64_t value) {
    return value;
}
KeyValueStoreValue storedValue(std::string_view value) {
    return std::string(value);
}

// How long a call waits for a lock held by another connection (the sqlite3 tool, say).
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kWalSuffix = "-wal";
constexpr const char* kShmSuffix = "-shm";

// One prepared statement, finalised on scope exit. Values are only ever bound, never
// spliced into the SQL text.
class Statement {
  public:
    // A failed prepare leaves statement_ null and the error in code_; bind() and step() then do
    // nothing, and finalising null is a no-op.
    Statement(sqlite3* db, const char* sql) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return code_ == SQLITE_OK || code_ == SQLITE_ROW || code_ == SQLITE_DONE; }
    int code() const { return code_; }

    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need only live through this call.
    // A failure stays in code_, which lets callers chain binds and a step and test ok() once at
    // the end.
    Statement& bind(int index, std::string_view text) {
        if (ok()) {
            code_ = sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                        SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        return *this;
    }
    Statement& bind(int index, std::int64_t value) {
        if (ok()) {
            code_ = sqlite3_bind_int64(statement_, index, value);
        }
        return *this;
    }

    // True while a row is available; check ok() afterwards to tell the end from a failure.
    bool step() {
        if (!ok()) {
            return false;
        }
        code_ = sqlite3_step(statement_);
        return code_ == SQLITE_ROW;
    }

    int columnType(int column) const { return sqlite3_column_type(statement_, column); }
    std::int64_t columnInt(int column) const { return sqlite3_column_int64(statement_, column); }
    // The text is fetched before its length because the fetch may convert the value and change the
    // byte count. Using that length keeps embedded zero bytes.
    std::string columnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        const int bytes = sqlite3_column_bytes(statement_, column);
        return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
    }

  private:
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

// Extended result codes keep the primary code in their low byte: 267 is 256 + 11, so the mask
// leaves 11, SQLITE_CORRUPT.
bool isCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The whole text must be one number in range: "42" parses, while "", "+42", "42 " and
// "9223372036854775808" give nothing. Comparing stop with end catches trailing characters.
std::optional<std::int64_t> parseInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    close();
}

bool KeyValueStore::open(const std::filesystem::path& folder) {
    close();
    folder_ = folder;
    savesFailing_ = true;
    if (!DataFolder::create(folder)) {
        return false;
    }
    const std::filesystem::path file = folder / kFileName;
    OpenResult result = openFile(file);
    if (result == OpenResult::NotADatabase) {
        if (!moveAside(file)) {
            return false;
        }
        result = openFile(file);
    }
    if (result != OpenResult::Opened) {
        Log::error("Key-value store: cannot open {}", file.string());
        return false;
    }
    path_ = file;
    savesFailing_ = false;
    return true;
}

bool KeyValueStore::openInMemory() {
    close();
    folder_.clear();
    savesFailing_ = false;
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || prepareSchema() != OpenResult::Opened) {
        reportError("open an in-memory store");
        close();
        return false;
    }
    return true;
}

void KeyValueStore::close() {
    // The last chance for waiting saves: no frame is left to hold up, so this one waits
    // for a lock as the open does.
    if (db_ != nullptr && !pending_.empty()) {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    }
    if (db_ != nullptr && !retryPending()) {
        Log::error("Key-value store: {} save(s) could not be written before closing",
                   pending_.size());
    }
    pending_.clear();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
    reportedClosed_ = false;
}

KeyValueStore::OpenResult KeyValueStore::openFile(const std::filesystem::path& file) {
    const int code =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Log::error("Key-value store: cannot open {}: {}", file.string(), sqlite3_errstr(code));
        close();
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    const OpenResult result = prepareSchema();
    if (result != OpenResult::Opened) {
        close();
        return result;
    }
    // From now on a save never waits for another connection's lock: it is kept and
    // tried again (retryPending), so the frame that made it goes on.
    sqlite3_busy_timeout(db_, 0);
    return result;
}

KeyValueStore::OpenResult KeyValueStore::prepareSchema() {
    // A write-ahead log with full sync: a commit is on disk when the call returns, and
    // a commit cut short by a kill is rolled back when the file is next opened.
    Statement journal(db_, "PRAGMA journal_mode=WAL");
    journal.step();
    if (!journal.ok()) {
        if (isCorruption(journal.code())) {
            return OpenResult::NotADatabase;
        }
        reportError("set the journal mode");
        return OpenResult::Failed;
    }
    for (const char* sql : {"PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)"}) {
        const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (isCorruption(code)) {
            return OpenResult::NotADatabase;
        }
        if (code != SQLITE_OK) {
            reportError("prepare the table");
            return OpenResult::Failed;
        }
    }
    // A file cut short or overwritten further in still has a valid header; check it all,
    // the index too: a damaged index alone passes a quick check, and every later save
    // would then add another copy of its key.
    const CheckResult check = integrityCheck();
    if (check == CheckResult::Failed) {
        return OpenResult::Failed;
    }
    if (check == CheckResult::Damaged && !repairIndex()) {
        return OpenResult::NotADatabase;
    }
    return OpenResult::Opened;
}

KeyValueStore::CheckResult KeyValueStore::integrityCheck() {
    Statement check(db_, "PRAGMA integrity_check");
    const bool hasRow = check.step();
    if (check.ok() && hasRow && check.columnText(0) == "ok") {
        return CheckResult::Sound;
    }
    if (!check.ok() && !isCorruption(check.code())) {
        reportError("check the file");
        return CheckResult::Failed;
    }
    return CheckResult::Damaged;
}

// Rebuilds the index from the table. When saves made through the damaged index left
// two rows for a key, the later one (the newer save) is kept.
bool KeyValueStore::repairIndex() {
    const bool rebuilt =
        sqlite3_exec(db_, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK ||
        (sqlite3_exec(db_,
                      "DELETE FROM kv WHERE rowid NOT IN (SELECT max(rowid) FROM kv GROUP BY key)",
                      nullptr, nullptr, nullptr) == SQLITE_OK &&
         sqlite3_exec(db_, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK);
    if (!rebuilt || integrityCheck() != CheckResult::Sound) {
        return false;
    }
    Log::warning("Key-value store: the index of {} was damaged; rebuilt it from the table",
                 sqlite3_db_filename(db_, "main"));
    return true;
}

bool KeyValueStore::moveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FileAside::freeName(file);
    std::error_code failure;
    std::filesystem::rename(file, aside, failure);
    if (failure) {
        Log::error("Key-value store: {} is not a readable database and cannot be moved aside: {}",
                   file.string(), failure.message());
        return false;
    }
    // The journal files belong to the broken file; keep them beside it under the names
    // sqlite3 looks for, so the copy can still be inspected.
    for (const char* suffix : {kWalSuffix, kShmSuffix}) {
        std::error_code ignored;
        std::filesystem::rename(file.string() + suffix, aside.string() + suffix, ignored);
    }
    Log::error(
        "Key-value store: {} is not a readable database; moved it to {} and started a "
        "fresh store",
        file.string(), aside.string());
    return true;
}

KeyValueStore::StoredValue KeyValueStore::read(std::string_view key) const {
    if (!isOpen()) {
        return std::monostate();
    }
    if (const PendingWrite* waiting = pendingFor(key)) {
        return waiting->value;
    }
    Statement select(db_, "SELECT value FROM kv WHERE key = ?1");
    if (!select.bind(1, key).step()) {
        if (!select.ok()) {
            reportError("read", key);
        }
        return std::monostate();
    }
    switch (select.columnType(0)) {
        case SQLITE_INTEGER:
            return select.columnInt(0);
        case SQLITE_TEXT:
            return select.columnText(0);
        default:
            return std::monostate();
    }
}

template <typename Value>
bool KeyValueStore::write(std::string_view key, Value value) {
    if (!writable()) {
        return false;
    }
    // Behind writes still waiting: in the queue too, so the order of saves holds.
    if (!pending_.empty()) {
        queue(key, storedValue(value));
        return true;
    }
    // Autocommit: the statement is a transaction of its own, synced when step returns.
    Statement insert(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    insert.bind(1, key).bind(2, value).step();
    if (!insert.ok()) {
        reportError("write", key);
        queue(key, storedValue(value));
    }
    return true;
}

const KeyValueStore::PendingWrite* KeyValueStore::pendingFor(std::string_view key) const {
    for (const PendingWrite& waiting : pending_) {
        if (waiting.key == key) {
            return &waiting;
        }
    }
    return nullptr;
}

// The queue is written as one transaction, so only the last value of each key matters:
// a key queued again replaces its value, which keeps the queue as small as the keys.
void KeyValueStore::queue(std::string_view key, StoredValue value) {
    if (pending_.empty()) {
        Log::warning(
            "Key-value store: saves are kept in memory and tried again until they "
            "can be written");
    }
    savesFailing_ = true;
    for (PendingWrite& waiting : pending_) {
        if (waiting.key == key) {
            waiting.value = std::move(value);
            return;
        }
    }
    pending_.push_back({std::string(key), std::move(value)});
}

bool KeyValueStore::retryPending() {
    if (pending_.empty()) {
        return true;
    }
    if (!isOpen() || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    bool written = true;
    for (const PendingWrite& waiting : pending_) {
        written = written && writeInTransaction(waiting);
    }
    if (!written || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Log::info("Key-value store: {} waiting save(s) written", pending_.size());
    pending_.clear();
    savesFailing_ = false;
    return true;
}

bool KeyValueStore::writeInTransaction(const PendingWrite& waiting) {
    if (std::holds_alternative<std::monostate>(waiting.value)) {
        Statement erase(db_, "DELETE FROM kv WHERE key = ?1");
        erase.bind(1, waiting.key).step();
        return erase.ok();
    }
    Statement insert(db_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)");
    insert.bind(1, waiting.key);
    if (const auto* integer = std::get_if<std::int64_t>(&waiting.value)) {
        insert.bind(2, *integer);
    } else {
        insert.bind(2, std::string_view(std::get<std::string>(waiting.value)));
    }
    insert.step();
    return insert.ok();
}

bool KeyValueStore::has(std::string_view key) const {
    if (!isOpen()) {
        return false;
    }
    if (const PendingWrite* waiting = pendingFor(key)) {
        return !std::holds_alternative<std::monostate>(waiting->value);
    }
    Statement select(db_, "SELECT 1 FROM kv WHERE key = ?1");
    const bool found = select.bind(1, key).step();
    if (!select.ok()) {
        reportError("read", key);
    }
    return found;
}

std::int64_t KeyValueStore::getInt(std::string_view key, std::int64_t defaultValue) const {
    const StoredValue value = read(key);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return parseInteger(*text).value_or(defaultValue);
    }
    return defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
    StoredValue value = read(key);
    if (auto* text = std::get_if<std::string>(&value)) {
        return std::move(*text);
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    return std::string(defaultValue);
}

bool KeyValueStore::setInt(std::string_view key, std::int64_t value) {
    return write(key, value);
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return write(key, value);
}

bool KeyValueStore::remove(std::string_view key) {
    if (!writable()) {
        return false;
    }
    if (!pending_.empty()) {
        queue(key, std::monostate());
        return true;
    }
    Statement erase(db_, "DELETE FROM kv WHERE key = ?1");
    erase.bind(1, key).step();
    if (!erase.ok()) {
        reportError("delete", key);
        queue(key, std::monostate());
    }
    return true;
}

bool KeyValueStore::flush() {
    if (!writable() || !retryPending()) {
        return false;
    }
    if (path_.empty()) {
        return true;
    }
    Statement checkpoint(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    const bool hasRow = checkpoint.step();
    // The first column is 1 when another connection kept the checkpoint from finishing.
    if (!checkpoint.ok() || (hasRow && checkpoint.columnInt(0) != 0)) {
        reportError("flush");
        return false;
    }
    return true;
}

bool KeyValueStore::writable() {
    if (isOpen()) {
        return true;
    }
    savesFailing_ = !folder_.empty();
    // Said once, not on every write of a game that keeps saving.
    if (!reportedClosed_) {
        Log::error("Key-value store: not open; changes are not saved");
        reportedClosed_ = true;
    }
    return false;
}

void KeyValueStore::reportError(std::string_view action) const {
    // sqlite3_errmsg() describes the latest call on the handle, so callers report before they
    // close it or make another call.
    Log::error("Key-value store: cannot {}: {}", action, db_ ? sqlite3_errmsg(db_) : "no database");
}

void KeyValueStore::reportError(std::string_view action, std::string_view key) const {
    reportError(fmt::format("{} '{}'", action, key));
}
