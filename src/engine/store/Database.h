// A connection to an SQLite file. Every failure throws a DatabaseError.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/store/Store.h"

struct sqlite3;

namespace Quarvel {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& text) : std::runtime_error(text), m_code(code) {}

  /// The fault lies in the file's content, not in the disk, the folder or another program.
  bool FileIsDamaged() const;

 private:
  int m_code;
};

class Database {
 public:
  /// The columns of one row; a NULL reads as nothing, a blob as text.
  using Row = std::vector<std::optional<Store::Value>>;

  explicit Database(const std::filesystem::path& file);

  std::vector<Row> Run(const char* sql, std::initializer_list<Store::Value> parameters = {});
  /// Undoes the open transaction, if there is one.
  void RollBack();
  /// Whether closing folds the write-ahead log into the file.
  void SetCheckpointOnClose(bool checkpoint);

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace Quarvel
