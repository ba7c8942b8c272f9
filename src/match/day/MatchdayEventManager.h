#pragma once
// The match day's typed event bus: a small synchronous publish/subscribe
// channel keyed by the exact type of an event. A listener is a pair of
// receiver and handler method; the same pair added twice is one listener, and
// naming the pair again removes it. The match-day context owns two of them
// (the general bus and the UI bus) for as long as the thread runs matches, so
// whoever adds a listener removes it when its match or scene object ends.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace ME {

class MatchdayEventBase {
public:
    virtual ~MatchdayEventBase() = default;
    // The event's type name, ".ToString() - ", then each public payload field
    // as "name:value ".
    virtual std::string ToString() const;
    virtual const char* TypeName() const = 0;
};

// The statistics records sent on the UI bus.
class MatchdayUIEventBase : public MatchdayEventBase {};

class MatchdayEventManager {
public:
    enum DebugFlags : std::uint32_t { None = 0, Emits = 1, AddListeners = 2, RemoveListeners = 4 };

    // Registers receiver->method for events of exact type T; a pair already
    // registered is left as it is.
    template <class T, class R>
    void AddListener(R* receiver, void (R::*method)(const T&)) {
        Key key = makeKey<T>(receiver, method);
        if (lookup_.count(key)) return;
        auto wrapper = std::make_shared<Wrapper>(
            [receiver, method](const MatchdayEventBase& e) { (receiver->*method)(static_cast<const T&>(e)); });
        lookup_.emplace(key, wrapper);
        delegates_[std::type_index(typeid(T))].push_back(wrapper);
    }

    // Unregisters the pair; an unknown pair is ignored.
    template <class T, class R>
    void RemoveListener(R* receiver, void (R::*method)(const T&)) {
        removeKey(makeKey<T>(receiver, method), std::type_index(typeid(T)));
    }

    // Delivers the event to the listeners of its exact runtime type, in
    // registration order, before returning. Listeners added or removed while
    // it runs take effect from the next emit; an exception from a listener
    // stops the emit and reaches the caller.
    void Emit(const MatchdayEventBase& event);

    void RemoveAllListeners();
    // RemoveAllListeners; the bus is not used afterwards.
    void Destroy() { RemoveAllListeners(); }
    // Listeners registered, over all event types.
    std::size_t DelegateLookupCount() const { return lookup_.size(); }
    // Listeners registered for exact type T.
    template <class T>
    std::size_t ListenerCount() const {
        auto it = delegates_.find(std::type_index(typeid(T)));
        return it == delegates_.end() ? 0 : it->second.size();
    }

    // Developer flags; no operation of the bus changes because of them.
    void SetDebugOption(std::uint32_t flags) { debugOptions_ |= flags; }
    void UnsetDebugOption(std::uint32_t flags) { debugOptions_ &= ~flags; }
    void ToogleDebugOption(std::uint32_t flags) { debugOptions_ ^= flags; }
    bool HasDebugOption(std::uint32_t flags) const { return (debugOptions_ & flags) == flags; }

private:
    using Wrapper = std::function<void(const MatchdayEventBase&)>;
    // The receiver's address and type, the method pointer's bytes and the
    // event type: equal for two listener values made from the same pair.
    struct Key {
        const void* receiver;
        std::type_index receiverType;
        std::type_index eventType;
        std::string method;
        bool operator<(const Key& o) const {
            if (receiver != o.receiver) return std::less<const void*>()(receiver, o.receiver);
            if (receiverType != o.receiverType) return receiverType < o.receiverType;
            if (eventType != o.eventType) return eventType < o.eventType;
            return method < o.method;
        }
    };

    template <class T, class R, class M>
    static Key makeKey(R* receiver, M method) {
        std::string bytes(sizeof(M), '\0');
        std::memcpy(bytes.data(), &method, sizeof(M));
        return Key{static_cast<const void*>(receiver), std::type_index(typeid(R)), std::type_index(typeid(T)),
                   std::move(bytes)};
    }
    void removeKey(const Key& key, std::type_index type);

    std::uint32_t debugOptions_ = None;
    std::map<std::type_index, std::vector<std::shared_ptr<Wrapper>>> delegates_;
    std::map<Key, std::shared_ptr<Wrapper>> lookup_;
};

}  // namespace ME
