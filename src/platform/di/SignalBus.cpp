/*
 * Keeps one channel of handlers per signal type and delivers each signal by walking its channel.
 * The templates in the header erase the signal type and end up here, so a signal must pass through
 * Declare before Add or Deliver accepts it. Removal only marks a handler dead; Compact erases the
 * dead ones once no delivery is walking that channel.
 */
#include "platform/di/SignalBus.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/di/TypeName.h"

namespace tilvane::di {

void SignalBus::Declare(const std::type_info& signal) {
  auto [it, added] = _channels.try_emplace(std::type_index(signal));
  if (!added) throw std::logic_error("[DI]: signal " + TypeName(signal) + " is declared twice");
  it->second.type = &signal;
}

SignalBus::Channel& SignalBus::ChannelOf(const std::type_info& signal, const char* action) {
  auto it = _channels.find(std::type_index(signal));
  if (it == _channels.end()) {
    throw std::logic_error(std::string("[DI]: cannot ") + action + " signal " + TypeName(signal) +
                           ": it was not declared (Container.DeclareSignal)");
  }
  return it->second;
}

SignalSubscription SignalBus::Add(const std::type_info& signal, Handler entry) {
  Channel& channel = ChannelOf(signal, "subscribe to");
  // Function subscriptions have no owner and skip this check, so equal functions may be added
  // repeatedly, each under its own id.
  if (entry.owner != nullptr) {
    for (const auto& h : channel.handlers) {
      if (h->alive && h->owner == entry.owner && *h->methodType == *entry.methodType && h->method == entry.method) {
        throw std::logic_error("[DI]: the same method subscribed twice to " + TypeName(signal));
      }
    }
  }
  // Ids start at 1, so a default SignalSubscription, whose id is 0, matches no handler.
  entry.id = _nextId++;
  channel.handlers.push_back(std::make_unique<Handler>(std::move(entry)));
  return {channel.handlers.back()->id};
}

bool SignalBus::Remove(const std::type_info& signal, const std::function<bool(const Handler&)>& matches) {
  auto it = _channels.find(std::type_index(signal));
  if (it == _channels.end()) return false;
  Channel& channel = it->second;
  for (auto& h : channel.handlers) {
    if (h->alive && matches(*h)) {
      h->alive = false;
      // Erasing during a delivery would shift the indices Deliver is using and could destroy the
      // handler now running.
      if (channel.delivering == 0) Compact(channel);
      return true;
    }
  }
  return false;
}

void SignalBus::Compact(Channel& channel) {
  std::erase_if(channel.handlers, [](const std::unique_ptr<Handler>& h) { return !h->alive; });
}

void SignalBus::Deliver(const std::type_info& signal, const void* value) {
  Channel& channel = ChannelOf(signal, "fire");
  // Handlers added during this delivery sit past `count` and hear the next signal.
  const std::size_t count = channel.handlers.size();
  ++channel.delivering;
  // The destructor also runs when a handler throws, so the count cannot stay raised. With nested
  // fires it goes 2, 1, 0, and only the outermost one compacts.
  struct Guard {
    Channel& channel;
    ~Guard() {
      if (--channel.delivering == 0) Compact(channel);
    }
  } guard{channel};
  for (std::size_t i = 0; i < count; ++i) {
    Handler* handler = channel.handlers[i].get();
    if (handler->alive) handler->call(value);
  }
}

std::size_t SignalBus::SubscriberCount(const std::type_info& signal) const {
  auto it = _channels.find(std::type_index(signal));
  if (it == _channels.end()) return 0;
  return static_cast<std::size_t>(std::count_if(it->second.handlers.begin(), it->second.handlers.end(),
                                                [](const auto& h) { return h->alive; }));
}

}  // namespace tilvane::di
