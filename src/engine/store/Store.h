// The save: integers, reals and texts by key, in one SQLite file.
//
// Reads come from memory. Writes are gathered and reach the file in one transaction at the end of the frame, so a
// kill never separates a payment from what it bought.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quarvel {

class Store {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  /// A store that lives in memory only.
  Store();
  /// Opens or creates `folder`/save.db. A damaged file is moved aside and a new one begun.
  /// Throws, with a message for the player, when the folder is unusable or another copy of the game has the save open.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  /// The value as it is stored, of whatever kind.
  std::optional<Value> Get(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);

  /// Writes what has changed. A failure is logged and leaves the changes pending for a later call.
  void Commit();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace Quarvel
