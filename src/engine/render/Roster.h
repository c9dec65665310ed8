// The running components of one kind, in the order in which they were enabled. Each lists itself.
#pragma once

#include <vector>

#include "engine/base/PerRun.h"

namespace Quarvel {

template <class T>
struct Roster {
  std::vector<T*> list;

  static const std::vector<T*>& All() { return PerRun<Roster>().list; }
  static T* First() { return All().empty() ? nullptr : All().front(); }
  static void Add(T& component) { PerRun<Roster>().list.push_back(&component); }
  static void Remove(T& component) { std::erase(PerRun<Roster>().list, &component); }
};

}  // namespace Quarvel
