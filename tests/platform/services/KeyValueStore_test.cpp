/*
 * Exercises a key-value store kept in an SQLite file. Values go in through the store and are
 * checked by reopening the folder, by comparing the file's bytes, or through a separate SQLite
 * connection. Inner blocks end one store's life before another opens the same folder. The failure
 * tests prepare damaged, blocked, full or locked files and check what becomes of both file and
 * saves: the file is moved aside, repaired in place or left alone, and saves are refused or wait
 * in memory until retryPending() writes them.
 */
#include "platform/services/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/services/LogCapture.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The storage class SQLite reports for a key, read straight from the file.
std::string storedType(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    // Stays empty when the file does not open or the key has no row, so a comparison with
    // "integer" or "text" fails in both cases.
    std::string type;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value) FROM kv WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied into the string before
            // sqlite3_finalize() frees it. typeof() gives text even for a NULL value, so the
            // pointer is not null for a row.
            type = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    // Runs after a failed open too: SQLite usually hands back a handle even then, and closing a
    // null one does nothing.
    sqlite3_close(db);
    return type;
}

std::vector<fs::path> corruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // SQLite's -wal and -shm companions may sit beside a database under the same prefix.
        // Skipping them makes one database moved aside count as one copy.
        if (name.starts_with("store.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A real store of several pages, as bytes.
std::string sampleStoreBytes(const fs::path& scratch) {
    {
        KeyValueStore store;
        EXPECT_TRUE(store.open(scratch));
        // 200 values of 500 bytes are 100,000 bytes of content, well past the 16384 that the
        // damage test asks for, so cutting or overwriting the later pages hits real data.
        for (int i = 0; i < 200; ++i) {
            store.setString("key" + std::to_string(i),
                            std::string(500, static_cast<char>('a' + i % 26)));
        }
        // The caller gets the bytes of the main file alone, so everything has to be in it before
        // it is read.
        store.flush();
    }
    return readBytes(scratch / KeyValueStore::kFileName);
}

struct IntCase {
    std::string key;
    std::int64_t value;
};
struct StringCase {
    std::string key;
    std::string value;
};

// Covers both ends of the 64-bit range, and keys that would break a statement built by pasting
// text together. The empty string is a valid key as well.
const std::vector<IntCase> kIntCases = {
    {"zero", 0},
    {"KEY_RATE", 1},
    {"minus", -1},
    {"max", std::numeric_limits<std::int64_t>::max()},
    {"min", std::numeric_limits<std::int64_t>::min()},
    {"it's a \"key\"", 7},
    {"'); DROP TABLE kv; --", 8},
    {"", 9},
};
// The explicit length 3 keeps the byte after the nul; built from the bare literal, the string
// would end at "a". The 200,000-byte value is larger than any single SQLite page, which holds at
// most 65,536 bytes.
const std::vector<StringCase> kStringCases = {
    {"empty", ""},
    {"KEY_LANGUAGE", "VN"},
    {"utf8", "Tiếng Việt ♠♣♦♥ 🂡"},
    {"quotes", "it's \"quoted\"; DROP TABLE kv; --"},
    {"nul inside", std::string("a\0b", 3)},
    {"USER_PROFILE", std::string(200000, 'x')},
    {"Tiếng Việt 'key'", "value"},
};

TEST(KeyValueStore, IntsAndStringsRoundTripAndSurviveReopening) {
    TempFolder folder;
    // Neither folder exists yet, so open() has to create both levels.
    const fs::path dataDir = folder.path() / "nested" / "data";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(dataDir));
        EXPECT_EQ(store.path(), dataDir / "store.db");
        for (const auto& c : kIntCases) {
            EXPECT_TRUE(store.setInt(c.key, c.value)) << c.key;
        }
        for (const auto& c : kStringCases) {
            EXPECT_TRUE(store.setString(c.key, c.value)) << c.key;
        }
        for (const auto& c : kIntCases) {
            // 123 is none of the stored values, so a lost key cannot pass by returning the
            // default.
            EXPECT_EQ(store.getInt(c.key, 123), c.value) << c.key;
        }
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(dataDir));
    for (const auto& c : kIntCases) {
        EXPECT_TRUE(store.has(c.key)) << c.key;
        EXPECT_EQ(store.getInt(c.key, 123), c.value) << c.key;
        EXPECT_EQ(storedType(store.path(), c.key), "integer") << c.key;
    }
    for (const auto& c : kStringCases) {
        EXPECT_TRUE(store.has(c.key)) << c.key;
        // The "empty" case depends on this default: a stored "" must come back as "", while a
        // missing key would give "default".
        EXPECT_EQ(store.getString(c.key, "default"), c.value) << c.key;
        EXPECT_EQ(storedType(store.path(), c.key), "text") << c.key;
    }
}

TEST(KeyValueStore, MissingKeysGiveDefaultsAndRemoveLasts) {
    TempFolder folder;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.open(folder.path()));
        EXPECT_FALSE(store.has("missing"));
        EXPECT_EQ(store.getInt("missing", 42), 42);
        EXPECT_EQ(store.getString("missing", "fallback"), "fallback");

        store.setInt("gone", 5);
        store.setString("kept", "yes");
        EXPECT_TRUE(store.remove("gone"));
        // Removing a key that is not there counts as success: the result says whether the store
        // could do the work, not whether a row went away.
        EXPECT_TRUE(store.remove("never there"));
        EXPECT_FALSE(store.has("gone"));
        EXPECT_EQ(store.getInt("gone", -3), -3);
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(folder.path()));
    EXPECT_FALSE(store.has("gone"));
    EXPECT_EQ(store.getString("kept"), "yes");
}

TEST(KeyValueStore, ReadingTheOtherTypeConvertsOnlyExactIntegers) {
    KeyValueStore store;
    ASSERT_TRUE(store.openInMemory());
    struct Case {
        std::string text;
        std::int64_t asInt;
    };
    // The whole text must be a decimal number that fits in 64 bits. "12abc" gives the default
    // rather than 12, and a leading space is enough to refuse " 12". No case converts to -1, so -1
    // can only be the default.
    const std::vector<Case> cases = {
        {"42", 42},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", -1},  // one past the largest
        {"12abc", -1},
        {" 12", -1},
        {"", -1},
        {"abc", -1},
    };
    for (const auto& c : cases) {
        store.setString("k", c.text);
        EXPECT_EQ(store.getInt("k", -1), c.asInt) << '"' << c.text << '"';
    }
    store.setInt("k", -705);
    // The other direction always has an exact answer, so the integer comes back as its decimal
    // text and not as "d".
    EXPECT_EQ(store.getString("k", "d"), "-705");
}

TEST(KeyValueStore, FlushLeavesEverythingInTheMainFile) {
    TempFolder folder;
    KeyValueStore store;
    ASSERT_TRUE(store.open(folder.path() / "a"));
    store.setString("USER_PROFILE", "{\"money\":100}");
    store.setInt("Count_Ads", 3);
    ASSERT_TRUE(store.flush());

    // Someone copying just store.db must get every value.
    fs::create_directories(folder.path() / "b");
    // The first store is still open here, so the copy relies on flush() alone and not on anything
    // that closing might write.
    fs::copy_file(store.path(), folder.path() / "b" / "store.db");
    KeyValueStore copy;
    ASSERT_TRUE(copy.open(folder.path() / "b"));
    EXPECT_EQ(copy.getString("USER_PROFILE"), "{\"money\":100}");
    EXPECT_EQ(copy.getInt("Count_Ads"), 3);
}

TEST(KeyValueStore, FileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    TempFolder scratch;
    const std::string realStore = sampleStoreBytes(scratch.path());
    ASSERT_GT(realStore.size(), 16384u);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The damage runs from bytes that were never a database to a real one that has lost its later
    // pages. "header only" keeps just SQLite's 100-byte file header, and "pages overwritten" keeps
    // the first 4096 bytes, so the start of the file still looks right in both.
    const std::vector<Case> cases = {
        {"garbage", std::string(5000, '\x5a')},
        {"text", "USER_PROFILE={\"money\":5}\n"},
        {"header only", realStore.substr(0, 100)},
        {"cut in half", realStore.substr(0, realStore.size() / 2)},
        {"pages overwritten",
         realStore.substr(0, 4096) + std::string(realStore.size() - 4096, '\xff')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / "store.db";
        writeBytes(file, c.bytes);

        LogCapture log;
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(folder.path()));
            // "key1" was in the sample store, so finding it would mean that the damaged file was
            // still in use.
            EXPECT_FALSE(store.has("key1"));
            EXPECT_TRUE(store.setInt("fresh", 11));
        }
        const std::vector<fs::path> copies = corruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u);
        // The copy must match the damaged file byte for byte: it is moved aside as found, with no
        // repair tried on it first.
        EXPECT_EQ(readBytes(copies[0]), c.bytes);
        EXPECT_TRUE(log.contains(Log::Level::Error, file.string()));
        // The log names both the original path and the copy, so a player's data can be found
        // again.
        EXPECT_TRUE(log.contains(Log::Level::Error, copies[0].string()));

        // The fresh store is a sound one: it reopens as it is.
        KeyValueStore again;
        ASSERT_TRUE(again.open(folder.path()));
        EXPECT_EQ(again.getInt("fresh"), 11);
        // Still one copy: the second open took the fresh file as sound and moved nothing.
        EXPECT_EQ(corruptCopies(folder.path()).size(), 1u);
    }
}

// What SQLite's own checks say of a file: the quick one and the full one.
std::string pragmaOf(const fs::path& file, const char* pragma) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr);
        // Only the first column of the first row is read. That suffices for the checks, which
        // answer with the single row "ok" when they find nothing wrong, and for a count(*) query.
        // A statement that fails to prepare stays null, stepping it gives no row, and the answer
        // is empty.
        if (sqlite3_step(statement) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

// A store of a few keys, as the game's is, cut in its last bytes: only the index page
// is hurt, which the quick check does not see.
std::string storeWithDamagedIndex(const fs::path& scratch) {
    {
        KeyValueStore store;
        EXPECT_TRUE(store.open(scratch));
        for (int i = 0; i < 6; ++i) {
            store.setString("key" + std::to_string(i),
                            std::string(300, static_cast<char>('a' + i)));
        }
        store.flush();
    }
    const std::string whole = readBytes(scratch / KeyValueStore::kFileName);
    const fs::path probe = scratch / "probe.db";
    // Where the index's bytes end depends on the page layout, so the cut is searched for rather
    // than fixed. Each try shortens the intact bytes by one more, and the first length that passes
    // quick_check but fails integrity_check is returned.
    for (std::size_t cut = 1; cut <= 64; ++cut) {
        writeBytes(probe, whole.substr(0, whole.size() - cut));
        if (pragmaOf(probe, "PRAGMA quick_check") == "ok" &&
            pragmaOf(probe, "PRAGMA integrity_check") != "ok") {
            return whole.substr(0, whole.size() - cut);
        }
    }
    // ADD_FAILURE() records the failure without leaving the function, so a value must still be
    // returned.
    ADD_FAILURE() << "no cut of the last bytes hurts the index alone";
    return whole;
}

TEST(KeyValueStore, DamagedIndexIsRebuiltFromTheTableAndNothingIsLost) {
    TempFolder scratch;
    const std::string damaged = storeWithDamagedIndex(scratch.path());
    struct Case {
        const char* name;
        // Written past the damaged index before the game opens the file, as the saves of
        // an older build did: the key gets a second row.
        bool savedThroughTheDamage;
    };
    for (const Case& c : {Case{"as found", false}, Case{"saved through it", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / KeyValueStore::kFileName;
        writeBytes(file, damaged);
        if (c.savedThroughTheDamage) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            for (int round = 0; round < 2; ++round) {
                // REPLACE finds the old row through the index on key. With key5's entry damaged
                // the old row is missed, and the new one is added beside it.
                sqlite3_exec(db, "INSERT OR REPLACE INTO kv(key, value) VALUES('key5', 'newer')",
                             nullptr, nullptr, nullptr);
            }
            sqlite3_close(db);
        }
        LogCapture log;
        {
            KeyValueStore store;
            ASSERT_TRUE(store.open(folder.path()));
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(store.getString("key" + std::to_string(i)),
                          std::string(300, static_cast<char>('a' + i)));
            }
            // With two rows for key5 the rebuild has to choose one, and the later save wins.
            // Without the extra save, the original 300 letters 'f' must survive.
            EXPECT_EQ(store.getString("key5"),
                      c.savedThroughTheDamage ? "newer" : std::string(300, 'f'));
            EXPECT_TRUE(store.setString("key0", "saved"));
        }
        // The table itself is whole, so the file is repaired in place; moving it aside would lose
        // all six values.
        EXPECT_TRUE(corruptCopies(folder.path()).empty());
        EXPECT_TRUE(log.contains(Log::Level::Warning, "index"));
        EXPECT_EQ(pragmaOf(file, "PRAGMA integrity_check"), "ok");
        // One row for each of key0 to key5. A count of 7 would mean that the duplicate of key5 had
        // outlived the rebuild.
        EXPECT_EQ(pragmaOf(file, "SELECT count(*) FROM kv"), "6");
        KeyValueStore again;
        ASSERT_TRUE(again.open(folder.path()));
        EXPECT_EQ(again.getString("key0"), "saved");
    }
}

TEST(KeyValueStore, StoreThatCannotBeOpenedIsLeftAloneAndCallsFailQuietly) {
    TempFolder folder;
    // store.db is a folder: unusable, but not ours to move away.
    fs::create_directories(folder.path() / "store.db" / "inside");
    LogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.open(folder.path()));
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(fs::is_directory(folder.path() / "store.db" / "inside"));
    EXPECT_TRUE(corruptCopies(folder.path()).empty());
    EXPECT_TRUE(log.contains(Log::Level::Error, (folder.path() / "store.db").string()));

    EXPECT_FALSE(store.has("a"));
    EXPECT_EQ(store.getInt("a", 4), 4);
    EXPECT_EQ(store.getString("a", "d"), "d");
    // Drops the lines logged by open() and the reads, so that the count below covers only the four
    // failing calls.
    log.clear();
    EXPECT_FALSE(store.setInt("a", 1));
    EXPECT_FALSE(store.setString("a", "x"));
    EXPECT_FALSE(store.remove("a"));
    EXPECT_FALSE(store.flush());
    // A game saving every second must not flood the log.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(KeyValueStore, SavesFailingWhileTheStoreCannotBeOpenedOrWritten) {
    TempFolder folder;
    {
        // store.db is a folder: nothing can be saved, and the store says where.
        fs::create_directories(folder.path() / "blocked" / KeyValueStore::kFileName / "inside");
        KeyValueStore store;
        EXPECT_FALSE(store.open(folder.path() / "blocked"));
        // A store that did not open reports failing saves before any save is tried, and still
        // remembers the folder it was given.
        EXPECT_TRUE(store.savesFailing());
        EXPECT_EQ(store.folder(), folder.path() / "blocked");
        EXPECT_FALSE(store.setInt("coins", 5));
        EXPECT_TRUE(store.savesFailing());
    }
    KeyValueStore store;
    ASSERT_TRUE(store.open(folder.path()));
    EXPECT_FALSE(store.savesFailing());
    // 1 << 20 is 1,048,576 bytes, far more than the fresh file has room for once its present size
    // becomes the limit.
    const std::string big(1 << 20, 'x');
    {
        // A disk that fills up: the write waits in memory and says so, the next waits
        // behind it, and neither is written while the disk stays full.
        FullDisk full(static_cast<rlim_t>(fs::file_size(folder.path() / KeyValueStore::kFileName)));
        // True here means accepted, not written: an open store keeps the value in memory. A store
        // that did not open returns false instead, as above.
        EXPECT_TRUE(store.setString("big", big));
        EXPECT_TRUE(store.setInt("coins", 5));
        EXPECT_TRUE(store.savesFailing());
        EXPECT_FALSE(store.retryPending());
    }
    // No retry has succeeded yet, so these reads must be answered from the waiting saves.
    EXPECT_EQ(store.getString("big"), big);
    EXPECT_EQ(store.getInt("coins"), 5);
    // Room again: both are written, together.
    EXPECT_TRUE(store.retryPending());
    EXPECT_FALSE(store.savesFailing());
    store.close();
    KeyValueStore again;
    ASSERT_TRUE(again.open(folder.path()));
    EXPECT_EQ(again.getString("big"), big);
    EXPECT_EQ(again.getInt("coins"), 5);
}

// Another program holding the file's write lock (the sqlite3 tool in a transaction, a
// backup): saves never wait for it. They are kept, in order, read back as written, and
// reach the file together once the lock is gone.
TEST(KeyValueStore, ALockedFileMakesNoSaveWaitAndTheSavesLandOnceItIsFree) {
    TempFolder folder;
    KeyValueStore store;
    ASSERT_TRUE(store.open(folder.path()));
    ASSERT_TRUE(store.setInt("coins", 1));
    const fs::path file = folder.path() / KeyValueStore::kFileName;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
    // statement.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    EXPECT_TRUE(store.setInt("coins", 2));
    EXPECT_TRUE(store.setString("record", "paid"));
    // Order matters for "coins": 1 is in the file, then 2, a removal and 3 wait. Replayed in order
    // they end at 3; with the removal last the key would be gone.
    EXPECT_TRUE(store.remove("coins"));
    EXPECT_TRUE(store.setInt("coins", 3));
    EXPECT_TRUE(store.savesFailing());
    EXPECT_TRUE(store.hasPending());
    EXPECT_EQ(store.getInt("coins"), 3);
    EXPECT_EQ(store.getString("record"), "paid");
    EXPECT_FALSE(store.retryPending()) << "written past another program's lock";
    EXPECT_TRUE(log.contains(Log::Level::Warning, "tried again"));

    // The transaction changed nothing, so COMMIT only releases the lock.
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store.retryPending());
    EXPECT_FALSE(store.savesFailing());
    EXPECT_FALSE(store.hasPending());
    store.close();
    KeyValueStore again;
    ASSERT_TRUE(again.open(folder.path()));
    EXPECT_EQ(again.getInt("coins"), 3);
    EXPECT_EQ(again.getString("record"), "paid");
}

TEST(KeyValueStore, FolderThatCannotBeCreatedFailsToOpen) {
    TempFolder folder;
    // A plain file stands where a parent folder is needed, so "file/data" cannot be created.
    writeBytes(folder.path() / "file", "x");
    LogCapture log;
    KeyValueStore store;
    EXPECT_FALSE(store.open(folder.path() / "file" / "data"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "file"));
}

}  // namespace
