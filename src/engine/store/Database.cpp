/*
 * Runs SQL on one SQLite connection and copies the results out, so rows stay valid after their
 * statement is gone. Run prepares, binds and steps a statement, and a guard finalizes it even when
 * a step throws. Opening, preparing, binding and stepping pass their codes to Check, which throws
 * with the connection's latest message.
 */
#include "engine/store/Database.h"

#include <sqlite3.h>

namespace Quarvel {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Store::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  const auto& text = std::get<std::string>(value);
  // SQLITE_STATIC means that SQLite keeps no copy, so the text must outlive the statement; the
  // parameters of Run do.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<Store::Value> Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    default:
      // The text must be fetched before its length, because the fetch may convert the value and
      // change its byte count.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
  }
}

}  // namespace

// Our statements are fixed, so a plain SQL error means that the tables are not the ones we made.
bool DatabaseError::FileIsDamaged() const {
  return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB || m_code == SQLITE_ERROR;
}

Database::Database(const std::filesystem::path& file) : m_connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
  // A failed open can still hand back a connection, which has to be closed and which holds the
  // message, so it is owned before the check throws.
  m_connection.reset(connection);
  Check(code);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Store::Value> parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  // SQLite counts parameters from 1, hence the increment before use.
  for (int index = 0; const Store::Value& value : parameters) Check(Bind(prepared, ++index, value));

  std::vector<Row> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int index = 0; index < sqlite3_column_count(prepared); ++index) row.push_back(Column(prepared, index));
  }
  // SQLITE_DONE is the normal end, but Check would throw on it.
  if (code != SQLITE_DONE) Check(code);
  return rows;
}

void Database::RollBack() {
  // Autocommit is off only inside a transaction. SQLite ends one by itself after some errors, and
  // a ROLLBACK would then fail.
  if (!sqlite3_get_autocommit(m_connection.get()))
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::SetCheckpointOnClose(bool checkpoint) {
  // The option switches the checkpoint off, so the flag is inverted.
  Check(sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr));
}

void Database::Check(int code) const {
  if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(m_connection.get()));
}

}  // namespace Quarvel
