#pragma once
// Typed publish/subscribe bus. A listener registers for one event type; an
// emitted event reaches, at once and on the emitter's thread, every listener
// registered for exactly its runtime type (never those of a base type).
//
// A listener is identified by its target object and method (or by its free
// function): adding the same one twice leaves one registration, and an equal
// listener removes it. A dispatch calls the listeners registered when it
// started, in registration order: one added meanwhile is first called by
// the next emit, one removed meanwhile is still called by this one. An
// exception of a listener ends the dispatch and reaches the emitter.
//
// Single-threaded; dispatch is reentrant.
#include "app/events/EventBase.h"

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace GVX {

// The identity of a listener: target object and method, or free function.
class ListenerKey {
public:
    template <class C, class Method>
    static ListenerKey Of(const C* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(bytes_), "method pointer too large");
        ListenerKey key(typeid(C));
        key.target_ = target;
        std::memcpy(key.bytes_.data(), &method, sizeof(Method));
        return key;
    }
    template <class Function>
    static ListenerKey OfFunction(Function* function) {
        ListenerKey key(typeid(Function));
        std::memcpy(key.bytes_.data(), &function, sizeof(function));
        return key;
    }

    std::strong_ordering operator<=>(const ListenerKey& o) const {
        if (auto c = std::compare_three_way{}(target_, o.target_); c != 0) return c;
        if (auto c = type_ <=> o.type_; c != 0) return c;
        int c = std::memcmp(bytes_.data(), o.bytes_.data(), bytes_.size());
        return c <=> 0;
    }
    bool operator==(const ListenerKey& o) const { return (*this <=> o) == 0; }

private:
    explicit ListenerKey(const std::type_info& type) : type_(type) {}

    const void* target_ = nullptr;
    std::type_index type_;
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

// A typed listener: a method of an object, or a free function, taking the
// event.
template <class T>
class EventDelegate {
public:
    template <class C>
    EventDelegate(C* target, void (C::*method)(const T&))
        : key_(ListenerKey::Of(target, method)), call_([target, method](const T& e) { (target->*method)(e); }) {}
    explicit EventDelegate(void (*function)(const T&))
        : key_(ListenerKey::OfFunction(function)), call_(function) {}

    void operator()(const T& e) const { call_(e); }
    const ListenerKey& key() const { return key_; }

private:
    ListenerKey key_;
    std::function<void(const T&)> call_;
};

class EventManager {
public:
    enum DebugFlags : std::uint32_t { None = 0, Emits = 1, AddListeners = 2, RemoveListeners = 4 };

    template <class T>
    void AddListener(const EventDelegate<T>& listener) {
        static_assert(std::is_base_of_v<EventBase, T>, "listeners hear events");
        checkUsable();
        const std::type_index type(typeid(T));
        if (delegateLookup_.contains(listener.key()) && delegates_.contains(type)) return;
        auto wrapper = std::make_shared<const Wrapper>(
            [listener](const EventBase& e) { listener(static_cast<const T&>(e)); });
        delegateLookup_.insert_or_assign(listener.key(), wrapper);
        auto next = std::make_shared<std::vector<std::shared_ptr<const Wrapper>>>();
        if (auto it = delegates_.find(type); it != delegates_.end()) *next = *it->second;
        next->push_back(std::move(wrapper));
        delegates_.insert_or_assign(type, std::move(next));
    }
    template <class C, class T>
    void AddListener(C* target, void (C::*method)(const T&)) {
        AddListener(EventDelegate<T>(target, method));
    }

    template <class T>
    void RemoveListener(const EventDelegate<T>& listener) {
        checkUsable();
        auto found = delegateLookup_.find(listener.key());
        if (found == delegateLookup_.end()) return;
        const std::shared_ptr<const Wrapper> wrapper = found->second;
        if (auto it = delegates_.find(std::type_index(typeid(T))); it != delegates_.end()) {
            auto next = std::make_shared<std::vector<std::shared_ptr<const Wrapper>>>(*it->second);
            for (auto w = next->rbegin(); w != next->rend(); ++w) {
                if (*w == wrapper) {
                    next->erase(std::next(w).base());
                    break;
                }
            }
            if (next->empty())
                delegates_.erase(it);
            else
                it->second = std::move(next);
        }
        delegateLookup_.erase(found);
    }
    template <class C, class T>
    void RemoveListener(C* target, void (C::*method)(const T&)) {
        RemoveListener(EventDelegate<T>(target, method));
    }

    // Calls the listeners of the event's exact type, in registration order.
    void Emit(const EventBase& e);
    void RemoveAllListeners();
    int DelegateLookupCount() const;
    // Forgets every listener; the bus refuses (std::logic_error) any later use.
    void Destroy();

    void SetDebugOption(std::uint32_t bits) { debugOptions_ |= bits; }
    void UnsetDebugOption(std::uint32_t bits) { debugOptions_ &= ~bits; }
    void ToogleDebugOption(std::uint32_t bits) { debugOptions_ ^= bits; }
    bool HasDebugOption(std::uint32_t bits) const { return (debugOptions_ & bits) == bits; }

private:
    using Wrapper = std::function<void(const EventBase&)>;
    using WrapperList = std::vector<std::shared_ptr<const Wrapper>>;

    void checkUsable() const {
        if (destroyed_) throw std::logic_error("EventManager used after Destroy");
    }

    std::uint32_t debugOptions_ = None;
    // Each type's list is never changed in place, so a dispatch can walk the
    // list it started with while listeners change the registrations.
    std::map<std::type_index, std::shared_ptr<const WrapperList>> delegates_;
    std::map<ListenerKey, std::shared_ptr<const Wrapper>> delegateLookup_;
    bool destroyed_ = false;
};

}  // namespace GVX
