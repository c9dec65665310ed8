/*
 * Reads a table's rows into a map for lookup by name, and keeps the names in a separate list as
 * well, because the map sorts its keys and would lose the table's order.
 */
#include "core/ResAddressList.h"

#include "engine/assets/Attributes.h"
#include "engine/base/Log.h"

namespace Quarvel {

ResAddressList ResAddressList::Load(std::string_view address) {
  ResAddressList list;
  Guarded([&] {
    const Element table = Assets::LoadElements(address);
    if (table.tag != "data") table.Fail("a resource table's top element is <data>");
    for (const Element& row : table.children) {
      Attributes read(row);
      const auto name = read.Get<std::string>("name", {});
      // Only a new name is appended, so a repeated one keeps its first place though it takes the
      // later path.
      if (list.m_addresses.insert_or_assign(name, read.Get<std::string>("path", {})).second) {
        list.m_names.push_back(name);
      }
    }
  });
  return list;
}

const std::string* ResAddressList::Find(std::string_view name) const {
  const auto found = m_addresses.find(name);
  return found == m_addresses.end() ? nullptr : &found->second;
}

std::vector<std::string> ResAddressList::Addresses() const {
  std::vector<std::string> addresses;
  // Different names may share an address. The views point into the map's strings, which do not
  // change here.
  std::set<std::string_view> seen;
  for (const std::string& name : m_names) {
    if (seen.insert(*Find(name)).second) addresses.push_back(*Find(name));
  }
  return addresses;
}

}  // namespace Quarvel
