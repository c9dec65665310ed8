// Lifetimes. Anything that is referred to across frames is an Object, and the reference is a Handle.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Quarvel {

using Action = std::function<void()>;

enum class Life : std::uint8_t { Alive, Destroyed, Freed };

/// Something a handle can point to, and that can own subscriptions, tweens and callbacks.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *m_life = Life::Freed; }

  bool Alive() const { return *m_life == Life::Alive; }

 protected:
  void MarkDestroyed() { *m_life = Life::Destroyed; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<Life> m_life = std::make_shared<Life>(Life::Alive);
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as absent from the moment its object is destroyed.
///
/// `->` and `*` keep working until the object is freed at the end of that frame, so a callback that destroys its own
/// screen can still finish. After that they throw; they never dangle.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_object(object), m_life(object ? static_cast<const Object*>(object)->m_life : nullptr) {}
  Handle(T& object) : Handle(&object) {}

  /// The object, or null when there is none or it has been destroyed.
  T* Get() const { return m_life && *m_life == Life::Alive ? m_object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!m_life || *m_life == Life::Freed) ThrowEmptyHandle();
    return *m_object;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* m_object = nullptr;
  std::shared_ptr<const Life> m_life;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Owned(const Object& owner, Callback callback) {
  return [handle = Handle<const Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (handle) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Quarvel
