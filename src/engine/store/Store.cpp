#include "engine/store/Store.h"

#include <sqlite3.h>

#include <csignal>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/Database.h"
#include "engine/store/FolderLock.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;

/// Renames the file, with its write-ahead log, to a name that nothing has yet.
fs::path MoveAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

struct Store::State {
  /// Exclusive access needs no index file beside the save, and so works on a disk with no room for one.
  enum class Access { Shared, Exclusive };

  void Open(const fs::path& file);
  void Read(const fs::path& file, Access access);
  void Write();

  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changed;
  std::optional<FolderLock> lock;
  std::optional<Database> database;
  bool needsSetUp = true;
  bool failing = false;  ///< A spell of failed writes is logged once, not every frame.
};

void Store::State::Open(const fs::path& file) {
  try {
    try {
      Read(file, Access::Shared);
    } catch (const DatabaseError& error) {
      if (error.FileIsDamaged()) throw;
      Read(file, Access::Exclusive);
    }
  } catch (const DatabaseError& error) {
    if (!error.FileIsDamaged()) throw;
    database.reset();
    const fs::path aside = MoveAside(file);
    Log::Warning("The save is damaged ({}). It has been moved aside to {}, and a new one begun.", error.what(),
                 aside.string());
    Read(file, Access::Shared);
  }
}

// Writes nothing, so that a file which turns out to be damaged is kept exactly as it was found.
void Store::State::Read(const fs::path& file, Access access) {
  database.emplace(file);
  database->SetCheckpointOnClose(false);
  database->Run("PRAGMA busy_timeout = 1000");
  if (access == Access::Exclusive) database->Run("PRAGMA locking_mode = EXCLUSIVE");
  if (database->Run("PRAGMA integrity_check(1)").at(0).at(0) != Value("ok")) {
    throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
  }
  if (!database->Run("PRAGMA table_info(prefs)").empty()) {
    for (auto& row : database->Run("SELECT CAST(key AS TEXT), value FROM prefs")) {
      if (row[0] && row[1]) values.emplace(std::get<std::string>(*row[0]), std::move(*row[1]));
    }
  }
  database->SetCheckpointOnClose(true);
}

void Store::State::Write() {
  if (needsSetUp) {
    database->Run("PRAGMA journal_mode = WAL");
    // No frame waits for the disk, or long for another program. A power cut may lose the last moments, never the file.
    database->Run("PRAGMA synchronous = NORMAL");
    database->Run("PRAGMA busy_timeout = 10");
    database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    needsSetUp = false;
  }
  database->Run("BEGIN IMMEDIATE");
  for (const std::string& key : changed) {
    if (const auto found = values.find(key); found != values.end()) {
      database->Run("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, found->second});
    } else {
      database->Run("DELETE FROM prefs WHERE key = ?", {key});
    }
  }
  database->Run("COMMIT");
}

Store::Store() : m_state(std::make_unique<State>()) {}

Store::Store(const fs::path& folder) : Store() {
  // A limit on file sizes is to fail the write, as a full disk does, and not to kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  m_state->lock.emplace(folder);
  const fs::path file = folder / "save.db";
  try {
    m_state->Open(file);
  } catch (const std::exception& error) {
    m_state->database.reset();
    throw std::runtime_error(fmt::format("Cannot open the save {}: {}.", file.string(), error.what()));
  }
  Commit();
}

Store::~Store() { Commit(); }

std::optional<Store::Value> Store::Get(std::string_view key) const {
  const auto found = m_state->values.find(key);
  if (found == m_state->values.end()) return std::nullopt;
  return found->second;
}

void Store::Set(std::string_view key, Value value) {
  if (Get(key) == value) return;
  m_state->values.insert_or_assign(std::string(key), std::move(value));
  m_state->changed.emplace(key);
}

void Store::Remove(std::string_view key) {
  if (m_state->values.erase(std::string(key)) > 0) m_state->changed.emplace(key);
}

void Store::Commit() {
  State& state = *m_state;
  if (!state.database || (state.changed.empty() && !state.needsSetUp)) return;
  try {
    state.Write();
    state.changed.clear();
    if (std::exchange(state.failing, false)) Log::Info("The save has been written again.");
  } catch (const DatabaseError& error) {
    state.database->RollBack();
    if (!std::exchange(state.failing, true)) Log::Error("Cannot write the save ({}); will try again.", error.what());
  }
}

}  // namespace Quarvel
