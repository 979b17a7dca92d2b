// References that cannot dangle. A Ref reads as null once its object is destroyed; using a null Ref throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace ember {

using Action = std::function<void()>;

// Something that a Ref can point to, and that subscriptions and tweens can end with.
class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return life != nullptr; }

 protected:
  // Turns every Ref null ahead of the destructor.
  void EndLife() { life.reset(); }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowNullRef();

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : object(target) {
    if (target) life = static_cast<const Object*>(target)->life;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life.expired() ? nullptr : object; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life.expired()) ThrowNullRef();
    return object;
  }

 private:
  T* object = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace ember
