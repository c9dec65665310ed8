// A resource table (assets/tables/preload.xml, queue.xml and manual.xml): short names and their addresses.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quarvel {

class ResAddressList {
 public:
  /// When a name occurs twice, the later path wins. A bad table is logged by name and reads as empty.
  static ResAddressList Load(std::string_view address);

  /// Null for an unknown name.
  const std::string* Find(std::string_view name) const;
  /// Each once, in the table's order.
  std::vector<std::string> Addresses() const;

 private:
  std::map<std::string, std::string, std::less<>> m_addresses;
  std::vector<std::string> m_names;
};

}  // namespace Quarvel
