// The bus of named notifications without arguments. A handler is an operation of its owner, and ends with the owner.
//
//   EventMgr::Instance().AddListener(EventType::HideHumanCoin, *this, &PackJumpCoin::Hide);
//   EventMgr::Instance().RemoveListener(EventType::HideHumanCoin, *this, &PackJumpCoin::Hide);
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/PerRun.h"

namespace Quarvel {

namespace EventType {
inline constexpr const char* WinPanlResetEvent = "WinPanlResetEvent";
inline constexpr const char* ShowNewGuideEvent = "ShowNewGuideEvent";
inline constexpr const char* HideHumanCoin = "HideHumanCoin";
inline constexpr const char* RefreshHumanCoin = "RefreshHumanCoin";
/// Followed by a car's id.
inline constexpr const char* ShowSmokeEvent = "ShowSmokeEvent";
}  // namespace EventType

class EventMgr {
 public:
  static EventMgr& Instance() { return PerRun<EventMgr>(); }

  /// Appends `operation` of `owner` to the key's handlers. Added twice, it is called twice.
  template <class Owner, class Class>
  requires std::derived_from<Owner, Class> && std::derived_from<Owner, Object>
  void AddListener(const std::string& key, Owner& owner, void (Class::*operation)()) {
    Add(key, owner, Operation(operation), [&owner, operation] { (owner.*operation)(); });
  }

  /// A handler that is no operation of its owner's, and so is never removed by name: it ends with its owner.
  void AddListener(const std::string& key, const Object& owner, Action handler) {
    Add(key, owner, {}, std::move(handler));
  }

  /// Removes the handler that is `operation` of `owner` and was added last under this key, if there is one. The
  /// owner's other handlers stay.
  template <class Owner, class Class>
  requires std::derived_from<Owner, Class> && std::derived_from<Owner, Object>
  void RemoveListener(const std::string& key, const Owner& owner, void (Class::*operation)()) {
    Remove(key, owner, Operation(operation));
  }

  /// Calls the handlers that the key has now, in the order in which they were added.
  void Excute(const std::string& key) const;

 private:
  /// Which of its owner's operations a handler is; empty for one given as a callback.
  class Operation {
   public:
    Operation() = default;

    template <class Class>
    explicit Operation(void (Class::*operation)()) : m_class(typeid(Class)) {
      static_assert(sizeof(operation) <= sizeof(m_bytes));
      std::memcpy(m_bytes.data(), &operation, sizeof(operation));
    }

    bool operator==(const Operation&) const = default;

   private:
    std::type_index m_class = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> m_bytes{};
  };

  struct Listener {
    Handle<const Object> owner;
    Operation operation;
    Action handler;
  };

  void Add(const std::string& key, const Object& owner, Operation operation, Action handler);
  void Remove(const std::string& key, const Object& owner, const Operation& operation);

  std::map<std::string, std::vector<Listener>> mEvents;
};

}  // namespace Quarvel
