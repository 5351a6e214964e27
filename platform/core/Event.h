#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

namespace detail {
template <class... Args>
struct SignalCore {
  struct Listener {
    std::uint64_t id;
    std::function<void(Args...)> call;
    Ref<Object> owner;  // held only by owner-bound listeners
    bool ownerBound;
    bool removed;
  };
  std::vector<Listener> listeners;
  // Listeners added during an invocation wait here, so the list being walked never moves.
  std::vector<Listener> added;
  std::uint64_t nextId = 1;
  int invoking = 0;
  bool needsCompaction = false;

  void Remove(std::uint64_t id) {
    for (std::vector<Listener>* list : {&listeners, &added}) {
      for (Listener& listener : *list) {
        if (listener.id == id) {
          listener.removed = true;
          needsCompaction = true;
        }
      }
    }
    Compact();
  }
  void Compact() {
    if (invoking > 0) {
      return;
    }
    if (!added.empty()) {
      for (Listener& listener : added) {
        listeners.push_back(std::move(listener));
      }
      added.clear();
    }
    if (needsCompaction) {
      std::erase_if(listeners, [](const Listener& listener) { return listener.removed; });
      needsCompaction = false;
    }
  }
};
}  // namespace detail

// Ends a subscription when it goes out of scope (or on Disconnect). Safe to outlive its event.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> core, std::function<void()> disconnect)
      : core_(std::move(core)), disconnect_(std::move(disconnect)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      core_ = std::move(other.core_);
      disconnect_ = std::move(other.disconnect_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (disconnect_ && !core_.expired()) {
      disconnect_();
    }
    disconnect_ = nullptr;
    core_.reset();
  }
  bool IsConnected() const { return disconnect_ && !core_.expired(); }

 private:
  std::weak_ptr<void> core_;
  std::function<void()> disconnect_;
};

// A list of listeners called in the order they were added. Listeners may be added or removed
// while it is being invoked: new ones are called from the next invocation on, removed ones
// are not called again. An exception from a listener is logged as an error (in the running
// world's log) and the next listener runs; it never leaves Invoke.
template <class... Args>
class Signal {
 public:
  Signal() : core_(std::make_shared<Core>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Scene wiring: lives as long as the signal.
  void Add(std::function<void(Args...)> call) { Push(std::move(call), nullptr, false); }
  // Lives as long as `owner`: skipped and dropped once the owner is destroyed.
  void Listen(Object& owner, std::function<void(Args...)> call) {
    Push(std::move(call), &owner, true);
  }
  // Lives as long as the returned connection.
  [[nodiscard]] Connection Connect(std::function<void(Args...)> call) {
    const std::uint64_t id = Push(std::move(call), nullptr, false);
    std::weak_ptr<Core> weak = core_;
    return Connection(core_, [weak, id] {
      if (auto core = weak.lock()) {
        core->Remove(id);
      }
    });
  }

  void Invoke(Args... args) {
    // Keep the core alive even if a listener destroys the signal's owner.
    std::shared_ptr<Core> core = core_;
    ++core->invoking;
    const std::size_t count = core->listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      auto& listener = core->listeners[i];
      if (listener.removed) {
        continue;
      }
      if (listener.ownerBound && !listener.owner.IsAlive()) {
        listener.removed = true;
        core->needsCompaction = true;
        continue;
      }
      // A failing listener (a missing reference, say) aborts only its own call.
      try {
        listener.call(args...);
      } catch (const std::exception& error) {
        LogError("A listener failed: {}", error.what());
      } catch (...) {
        LogError("A listener failed with an unknown error");
      }
    }
    --core->invoking;
    core->Compact();
  }

  void Clear() {
    for (auto* list : {&core_->listeners, &core_->added}) {
      for (auto& listener : *list) {
        listener.removed = true;
      }
    }
    core_->needsCompaction = true;
    core_->Compact();
  }
  std::size_t ListenerCount() const {
    std::size_t count = 0;
    for (const auto* list : {&core_->listeners, &core_->added}) {
      for (const auto& listener : *list) {
        count += (!listener.removed && (!listener.ownerBound || listener.owner.IsAlive())) ? 1 : 0;
      }
    }
    return count;
  }

 private:
  using Core = detail::SignalCore<Args...>;

  std::uint64_t Push(std::function<void(Args...)> call, Object* owner, bool ownerBound) {
    const std::uint64_t id = core_->nextId++;
    auto& list = core_->invoking > 0 ? core_->added : core_->listeners;
    list.push_back({id, std::move(call), Ref<Object>(owner), ownerBound, false});
    return id;
  }

  std::shared_ptr<Core> core_;
};

// The parameterless event of the scene's wiring.
using Event = Signal<>;

}  // namespace platform
