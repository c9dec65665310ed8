// Keeps the GL copy of an asset for as long as the asset lives.
#pragma once

#include <memory>
#include <unordered_map>

namespace Quarvel {

/// A `Copy` is constructed from its `Source`.
template <class Source, class Copy>
class GpuCache {
 public:
  const Copy& Get(const std::shared_ptr<const Source>& source) {
    return Get(source, [&] { return Copy(*source); });
  }

  /// Makes a missing copy with `make`.
  template <class Make>
  const Copy& Get(const std::shared_ptr<const Source>& source, Make&& make) {
    auto found = m_entries.find(source.get());
    if (found != m_entries.end() && !found->second.source.expired()) return found->second.copy;
    if (found != m_entries.end()) m_entries.erase(found);
    return m_entries.emplace(source.get(), Entry{source, make()}).first->second.copy;
  }

  void DropUnused() {
    std::erase_if(m_entries, [](const auto& entry) { return entry.second.source.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const Source> source;
    Copy copy;
  };

  std::unordered_map<const Source*, Entry> m_entries;
};

}  // namespace Quarvel
