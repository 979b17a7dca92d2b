// A multicast event. A subscription ends with its subscriber, and a subscriber has at most one: subscribing again
// replaces it. Subscriptions may change while the event is raised; a new one is first called by the next raise.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace ember {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Object* subscriber, Handler handler) {
    auto shared = std::make_shared<const Handler>(std::move(handler));
    for (Subscription& subscription : subscriptions) {
      if (subscription.subscriber.Get() != subscriber) continue;
      subscription.handler = std::move(shared);
      return;
    }
    subscriptions.push_back({subscriber, std::move(shared)});
  }

  void Unsubscribe(const Object* subscriber) {
    for (Subscription& subscription : subscriptions)
      if (subscription.subscriber.Get() == subscriber) subscription.subscriber = nullptr;
  }

  void Raise(Args... args) {
    if (depth == 0) std::erase_if(subscriptions, [](const Subscription& s) { return !s.subscriber; });
    ++depth;
    for (std::size_t i = 0, count = subscriptions.size(); i < count; ++i) {
      if (!subscriptions[i].subscriber) continue;
      const auto handler = subscriptions[i].handler;  // It may replace itself.
      Guarded([&] { (*handler)(args...); });
    }
    --depth;
  }

 private:
  struct Subscription {
    Ref<const Object> subscriber;
    std::shared_ptr<const Handler> handler;
  };

  std::vector<Subscription> subscriptions;
  int depth = 0;
};

}  // namespace ember
