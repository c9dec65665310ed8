/*
 * Backs the typed getters and setters with the store and packs int arrays into comma lists. The
 * getters go through Read, so each setter must write the kind that its getter asks for: 64-bit
 * integers for ints and bools, text for longs, doubles for floats. Arrays are kept as text through
 * GetString and SetString.
 */
#include "save/Prefs.h"

#include <algorithm>
#include <charconv>

#include "engine/Runtime.h"

namespace Quarvel {
namespace {

Store& TheStore() { return Runtime::Instance().store; }

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // `from_chars` stops at the first character that does not fit, so the end is compared too: "12a"
  // fails, as do "", " 5" and numbers beyond 64 bits.
  return error == std::errc{} && end == last ? std::optional{value} : std::nullopt;
}

void ReportBadValue(std::string_view key) { Log::Warning("存档项 {} 的值无效，已改用默认值", key); }

/// The stored value when it is of this kind and `sound` accepts it.
template <class Kind>
Kind Read(std::string_view key, Kind fallback, const std::function<bool(const Kind&)>& sound = {}) {
  const std::optional<Store::Value> stored = TheStore().Get(key);
  // A missing key is not written, so HasKey stays false after a read.
  if (!stored) return fallback;
  const Kind* value = std::get_if<Kind>(&*stored);
  if (value && (!sound || sound(*value))) return *value;
  ReportBadValue(key);
  TheStore().Set(key, fallback);
  return fallback;
}

}  // namespace

namespace MyPlatformUtils {

int GetInt(std::string_view key, int defaultValue, Limits limits) {
  // The limits are tested on the 64-bit value before the cast; 4294967296 would otherwise turn
  // into 0.
  return static_cast<int>(Read<std::int64_t>(key, defaultValue, [&](auto value) { return limits.Contains(value); }));
}

void SetInt(std::string_view key, int value) { TheStore().Set(key, std::int64_t{value}); }

bool GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue) != 0; }

void SetBool(std::string_view key, bool value) { SetInt(key, value); }

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
  const auto isNumber = [](const std::string& text) { return ParseInteger(text).has_value(); };
  // Cannot be empty: Read returns either a text that passed isNumber or the printed default.
  return *ParseInteger(Read<std::string>(key, std::to_string(defaultValue), isNumber));
}

void SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key, std::string(defaultValue));
}

void SetString(std::string_view key, std::string_view value) { TheStore().Set(key, std::string(value)); }

float GetFloat(std::string_view key, float defaultValue) { return static_cast<float>(Read<double>(key, defaultValue)); }

void SetFloat(std::string_view key, float value) { TheStore().Set(key, double{value}); }

bool HasKey(std::string_view key) { return TheStore().Get(key).has_value(); }

void ClearKey(std::string_view key) { TheStore().Remove(key); }

}  // namespace MyPlatformUtils

std::string ToCommaList(std::span<const int> values) { return fmt::format("{}", fmt::join(values, ",")); }

bool SetArray(std::string_view text, std::span<int> values, Limits limits) {
  bool sound = true;
  for (int& value : values) {
    const std::size_t comma = text.find(',');
    const std::optional<std::int64_t> piece = ParseInteger(text.substr(0, comma));
    if (piece && limits.Contains(*piece)) {
      value = static_cast<int>(*piece);
    } else {
      // A bad piece does not end the loop: with the default limits, "1,x,3" read into {0,0,0}
      // gives {1,0,3} and false.
      sound = false;
    }
    // Running out of pieces early leaves `sound` as it is.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return sound;
}

void SaveArray(std::string_view key, std::span<const int> values) {
  MyPlatformUtils::SetString(key, ToCommaList(values));
}

bool LoadArray(std::string_view key, std::span<int> values, Limits limits) {
  const std::string text = MyPlatformUtils::GetString(key, "");
  if (text.empty()) return false;
  // Bad pieces are reported, but the result is still true and the stored text stays.
  if (!SetArray(text, values, limits)) ReportBadValue(key);
  return true;
}

}  // namespace Quarvel
