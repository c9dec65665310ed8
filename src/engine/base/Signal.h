// A notification with any number of listeners. Each subscription has an owner and ends with it.
#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace Quarvel {

template <class... Args>
class Signal {
 public:
  void Connect(const Object& owner, std::function<void(Args...)> listener) {
    std::erase_if(m_slots, [](const auto& slot) { return !slot->owner; });
    m_slots.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
  }

  /// Ends every subscription of `owner`.
  void Disconnect(const Object& owner) {
    for (const auto& slot : m_slots) {
      if (slot->owner.Get() == &owner) slot->owner = nullptr;
    }
  }

  /// Calls the listeners in the order in which they connected. They may connect, disconnect and destroy freely.
  void operator()(Args... args) const {
    const auto slots = m_slots;
    for (const auto& slot : slots) {
      if (slot->owner) Guarded([&] { slot->listener(args...); });
    }
  }

 private:
  struct Slot {
    Handle<const Object> owner;
    std::function<void(Args...)> listener;
  };

  std::vector<std::shared_ptr<Slot>> m_slots;
};

}  // namespace Quarvel
