/*
 * Keeps a list of handlers for each key in the order they were added. Entries of dead owners stay
 * until the next `Add` under that key sweeps them out, and `Excute` skips them in the meantime.
 */
#include "core/EventMgr.h"

#include "engine/base/Log.h"

namespace Quarvel {

void EventMgr::Add(const std::string& key, const Object& owner, Operation operation, Action handler) {
  std::vector<Listener>& chain = mEvents[key];
  std::erase_if(chain, [](const Listener& listener) { return !listener.owner; });
  chain.push_back({owner, operation, std::move(handler)});
}

void EventMgr::Remove(const std::string& key, const Object& owner, const Operation& operation) {
  const auto event = mEvents.find(key);
  if (event == mEvents.end()) return;
  std::vector<Listener>& chain = event->second;
  const auto last = std::find_if(chain.rbegin(), chain.rend(), [&](const Listener& listener) {
    return listener.owner.Get() == &owner && listener.operation == operation;
  });
  // The search ran backwards, so `base()` points one past the match and `prev` steps back onto it.
  if (last != chain.rend()) chain.erase(std::prev(last.base()));
  if (chain.empty()) mEvents.erase(event);
}

void EventMgr::Excute(const std::string& key) const {
  const auto event = mEvents.find(key);
  if (event == mEvents.end()) return;
  // Walks a copy, so handlers may add or remove listeners. One removed during the walk is still
  // called this time if its owner lives.
  for (const Listener& listener : std::vector(event->second)) {
    if (listener.owner) Guarded(listener.handler);
  }
}

}  // namespace Quarvel
