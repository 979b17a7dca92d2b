/*
 * Keeps the preferences as rows of one SQLite table, and replaces a damaged database instead of
 * refusing to start. The constructor tries an existing store with OpenIfSound; on damage, SetAside
 * renames it away and Create builds an empty one, which must pass the same check. Load and Commit
 * then share the one connection that Connect opened. SqliteError carries the result code inside,
 * so that damage can be told from trouble such as a full disk, and Explain words the message that
 * leaves the class.
 */
#include "platform/native/sqlite_storage.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

class SqliteError final : public std::runtime_error {
 public:
  explicit SqliteError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

  // The plain error is that of a database without our table.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

 private:
  int code;
};

// ROW and DONE are how sqlite3_step reports success, so they pass along with OK.
void Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
}

using Row = std::vector<std::string>;

// Runs a single statement, with the values bound to its question marks in order, and returns the
// rows as text. The finalizer releases the statement also when a bind or a step throws.
std::vector<Row> Query(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values = {}) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int place = 0;
  // SQLITE_STATIC binds without copying, which holds because the statement is finalized before the
  // caller's strings go. Places count from 1.
  for (const std::string_view value : values)
    Check(sqlite3_bind_text(statement, ++place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));

  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // The text is fetched before its length, since fetching it may convert the value and change
      // the byte count. Taking the length keeps text with a zero byte whole.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  Check(code);
  return rows;
}

// SQLite finds the log by this suffix, so the log has to be renamed together with its store.
fs::path LogOf(const fs::path& store) { return store.string() + "-wal"; }

}  // namespace

void SqliteStorage::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SqliteStorage::SqliteStorage(fs::path storeFile) : file(std::move(storeFile)) {
  try {
    // A log without its store counts too: it is set aside, so that it does not end up beside the
    // new database.
    if (fs::exists(file) || fs::exists(LogOf(file))) {
      if (OpenIfSound()) return;
      SetAside();
    }
    Create();
    if (!OpenIfSound()) throw SqliteError(SQLITE_CORRUPT);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(Explain("opened", error.what()));
  }
}

std::map<std::string, std::string> SqliteStorage::Load() {
  try {
    std::map<std::string, std::string> values;
    for (Row& row : Query(database.get(), "SELECT key, value FROM preferences")) values[row[0]] = std::move(row[1]);
    return values;
  } catch (const SqliteError& error) {
    throw std::runtime_error(Explain("read", error.what()));
  }
}

void SqliteStorage::Commit(std::span<const Change> changes) {
  try {
    // Until COMMIT succeeds nothing is stored, so a failure at a later change also undoes the
    // earlier ones.
    Query(database.get(), "BEGIN");
    for (const Change& change : changes) {
      if (change.value) {
        Query(database.get(), "REPLACE INTO preferences VALUES (?, ?)", {change.key, *change.value});
      } else {
        Query(database.get(), "DELETE FROM preferences WHERE key = ?", {change.key});
      }
    }
    Query(database.get(), "COMMIT");
  } catch (const SqliteError& error) {
    // The result is ignored, since SQLite may already have rolled back by itself, and the first
    // error is the one to report.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(Explain("saved", error.what()) +
                             " What was saved before is safe, and the game keeps trying.");
  }
}

void SqliteStorage::Connect(const fs::path& path, int flags) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | flags, nullptr);
  // Taken over before the check, because SQLite usually hands out a connection even when opening
  // fails, and it must be closed.
  database.reset(connection);
  Check(code);
  // SQLite can fall back to read-only without an error, which would otherwise show only at the
  // first commit.
  if (sqlite3_db_readonly(connection, "main") == 1) throw SqliteError(SQLITE_READONLY);
  // This also does away with the shared-memory file, which a full disk would have no room for.
  Query(connection, "PRAGMA locking_mode = EXCLUSIVE");
}

// Under another name first, so that a store that exists is always a complete one.
void SqliteStorage::Create() {
  const fs::path draft = file.string() + ".new";
  // A draft left by an interrupted run would make CREATE TABLE fail.
  fs::remove(draft);
  Connect(draft, SQLITE_OPEN_CREATE);
  Query(database.get(), "PRAGMA journal_mode = OFF");
  Query(database.get(), "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  // This mode is recorded in the file, so later connections find it set.
  Query(database.get(), "PRAGMA journal_mode = WAL");
  // Closing moves the log's content into the draft and removes the log, so the rename carries a
  // complete database.
  database.reset();
  fs::rename(draft, file);
}

// Returns false for a damaged store and throws when it cannot be judged, as when the disk fails.
// The difference matters because false makes the constructor set the store aside.
bool SqliteStorage::OpenIfSound() {
  // SQLite would take an empty file for a new database, and pad a last page that is cut short.
  constexpr std::uintmax_t kSmallestPage = 512;
  const std::uintmax_t size = fs::exists(file) ? fs::file_size(file) : 0;
  // 8192 bytes pass, being 16 times 512. 8200 leave 8 over and count as damage, unless a log is
  // there from which SQLite may complete the file.
  if (size < kSmallestPage || (size % kSmallestPage != 0 && !fs::exists(LogOf(file)))) return false;
  try {
    Connect(file, 0);
    // Closing would otherwise write the log into the file and delete it, altering what SetAside is
    // meant to preserve.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // Until it has proved sound.
    if (Query(database.get(), "PRAGMA quick_check") != std::vector<Row>{{"ok"}}) return false;
    // A missing table or column fails here with SQLITE_ERROR, which MeansDamage counts as damage.
    Query(database.get(), "SELECT key, value FROM preferences LIMIT 1");
  } catch (const SqliteError& error) {
    if (error.MeansDamage()) return false;
    throw;
  }
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // With a write-ahead log, a power cut may then cost the latest commits but does not corrupt the
  // database.
  Query(database.get(), "PRAGMA synchronous = NORMAL");  // No frame waits for the disk.
  return true;
}

void SqliteStorage::SetAside() {
  database.reset();
  fs::path aside;
  // Takes the first number that neither a store nor a log uses, so with damaged-1 present it is
  // damaged-2. The empty path makes the first round run.
  for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(LogOf(aside)); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  // Renamed to match the store's new name, so that SQLite can still pair the two.
  if (fs::exists(LogOf(file))) fs::rename(LogOf(file), LogOf(aside));
  if (fs::exists(file)) fs::rename(file, aside);
  damageNotice =
      fmt::format("Your saved progress is damaged. It has been kept as {}, and the game starts anew.", aside.string());
}

std::string SqliteStorage::Explain(std::string_view what, std::string_view why) const {
  return fmt::format("Your progress in {} cannot be {}: {}.", file.string(), what, why);
}

}  // namespace ember::platform
