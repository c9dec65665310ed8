// Typed access to the key-value store. A missing key reads as its default. So does a value of the wrong kind or out
// of range, which is logged once and replaced by the default.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quarvel {

/// The integers that a stored value may take, both ends included.
struct Limits {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  bool Contains(std::int64_t value) const { return value >= min && value <= max; }
};

inline constexpr Limits kAnyCount{.min = 0};
inline constexpr Limits kZeroOrOne{0, 1};

/// The store's half of the platform facade; the rest is in host/MyPlatformUtils.h.
namespace MyPlatformUtils {

int GetInt(std::string_view key, int defaultValue, Limits limits = {});
void SetInt(std::string_view key, int value);
/// Stored as the integer 1 or 0.
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);
/// Stored as decimal text.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
void SetLong(std::string_view key, std::int64_t value);
std::string GetString(std::string_view key, std::string_view defaultValue);
void SetString(std::string_view key, std::string_view value);
float GetFloat(std::string_view key, float defaultValue);
void SetFloat(std::string_view key, float value);
bool HasKey(std::string_view key);
void ClearKey(std::string_view key);

}  // namespace MyPlatformUtils

/// One key of the store: an int, a bool, an int64_t or a string. Reads and writes the store on every call.
template <class T>
struct Pref {
  using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  std::string_view key;
  Default defaultValue{};
  Limits limits{};  ///< For ints.

  T Get() const {
    using namespace MyPlatformUtils;
    if constexpr (std::is_same_v<T, int>) return GetInt(key, defaultValue, limits);
    if constexpr (std::is_same_v<T, bool>) return GetBool(key, defaultValue);
    if constexpr (std::is_same_v<T, std::int64_t>) return GetLong(key, defaultValue);
    if constexpr (std::is_same_v<T, std::string>) return GetString(key, defaultValue);
  }

  void Set(const T& value) const {
    using namespace MyPlatformUtils;
    if constexpr (std::is_same_v<T, int>) SetInt(key, value);
    if constexpr (std::is_same_v<T, bool>) SetBool(key, value);
    if constexpr (std::is_same_v<T, std::int64_t>) SetLong(key, value);
    if constexpr (std::is_same_v<T, std::string>) SetString(key, value);
  }

  void Add(int amount) const { Set(Get() + amount); }
  void Reset() const { Set(T{defaultValue}); }
};

/// A stored value held in memory: read when it is made, written through on every `Set`.
template <class T>
class Saved {
 public:
  explicit Saved(std::string_view key, typename Pref<T>::Default defaultValue = {}, Limits limits = {})
      : m_pref{key, defaultValue, limits}, m_value(m_pref.Get()) {}

  const T& Get() const { return m_value; }
  void Set(T value) {
    SetInMemory(std::move(value));
    m_pref.Set(m_value);
  }
  void SetInMemory(T value) { m_value = std::move(value); }
  void Add(int amount) { Set(m_value + amount); }
  void Reset() { Set(T{m_pref.defaultValue}); }
  std::string_view Key() const { return m_pref.key; }
  const Pref<T>& Source() const { return m_pref; }

 private:
  Pref<T> m_pref;
  T m_value;
};

/// "1,0,3".
std::string ToCommaList(std::span<const int> values);
/// Reads a comma list into `values`. Extra pieces are ignored; an entry without a piece, or whose piece is no integer
/// within `limits`, keeps its value. Returns whether every piece that was read was sound.
bool SetArray(std::string_view text, std::span<int> values, Limits limits = {});

void SaveArray(std::string_view key, std::span<const int> values);
/// Reads the comma list under `key` as `SetArray` does, with one log line for any bad pieces. False when the store
/// holds no list.
bool LoadArray(std::string_view key, std::span<int> values, Limits limits);

}  // namespace Quarvel
