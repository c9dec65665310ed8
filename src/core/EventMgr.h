// The bus of named notifications without arguments. A handler ends with its owner.
//
//   EventMgr::Instance().AddListener(EventType::HideHumanCoin, *this, [this] { Hide(); });
#pragma once

#include <map>
#include <string>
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

  void AddListener(const std::string& key, const Object& owner, Action handler);
  /// Removes the handler that `owner` added last under this key, if any.
  void RemoveListener(const std::string& key, const Object& owner);
  /// Calls the handlers that the key has now, in the order in which they were added.
  void Excute(const std::string& key) const;

 private:
  struct Listener {
    Handle<const Object> owner;
    Action handler;
  };

  std::map<std::string, std::vector<Listener>> mEvents;
};

}  // namespace Quarvel
