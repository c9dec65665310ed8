/*
 * Looks the variable up afresh on each call and caches nothing; unset and empty read the same.
 */
#include "host/OnlineSettings.h"

#include <cctype>
#include <cstdlib>

namespace Quarvel::OnlineSettings {

std::string Read(std::string_view name) {
  std::string variable = "QUARVEL_";
  // `toupper` is undefined for negative values, hence the unsigned letter.
  for (const unsigned char letter : name) variable += static_cast<char>(std::toupper(letter));
  const char* value = std::getenv(variable.c_str());
  return value ? value : "";
}

std::string Address(std::string_view name, std::string_view path) {
  // Keeps "host/" and "/x" from joining as "host//x".
  std::string address = Read(name);
  while (address.ends_with('/')) address.pop_back();
  return address.empty() ? address : address.append(path);
}

}  // namespace Quarvel::OnlineSettings
