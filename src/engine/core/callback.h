#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace hearthward {

/// A member function or a lambda, tied to the life of an object. Made by `Bind`.
template <class Owner, class Function>
struct Bound {
    Owner* owner;
    Function function;
};

/// `Bind(this, &Farm::OnRipe)` can later be unsubscribed or cancelled by naming it again.
/// `Bind(this, [this] { ... })` cannot, but it too ends with its owner.
template <class Owner, class Function>
Bound<Owner, Function> Bind(Owner* owner, Function function) {
    return {owner, std::move(function)};
}

template <class Owner, class Function>
Bound<Owner, Function> Bind(const Ref<Owner>& owner, Function function) {
    return {owner.Get(), std::move(function)};
}

/// Something to call later. Calling an empty callback, or one whose owner is gone, does nothing.
/// A handler may take all of the arguments or none.
template <class... Args>
class Callback {
    template <class Function, class... Leading>
    static constexpr bool kFits =
        std::is_invocable_v<Function&, Leading..., Args...> || std::is_invocable_v<Function&, Leading...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A free function, or a lambda that holds nothing that could be destroyed before it is called.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && kFits<Function>) Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) Identify(function);
        call = Adapt(std::move(function));
    }

    template <class Owner, class Function>
    Callback(Bound<Owner, Function> bound) : owner(bound.owner), ownerAddress(bound.owner) {
        if (!bound.owner) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(bound.function);
            call = Adapt(bound.function, bound.owner);
        } else {
            call = Adapt(std::move(bound.function));
        }
    }

    explicit operator bool() const { return call && (!ownerAddress || owner); }

    void operator()(Args... args) const {
        // Called through a copy, since a handler may well replace the callback that it was called by.
        if (!*this) return;
        const auto copy = call;
        copy(args...);
    }

    /// The same function on the same object. A lambda equals nothing.
    bool operator==(const Callback& other) const {
        return identity != Identity{} && identity == other.identity && ownerAddress == other.ownerAddress;
    }

private:
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Function>
    void Identify(Function function) {
        static_assert(sizeof function <= sizeof identity);
        std::memcpy(identity.data(), &function, sizeof function);
    }

    template <class Function, class... Leading>
    static auto Adapt(Function function, Leading... leading) {
        static_assert(kFits<Function, Leading...>, "A handler takes all of the arguments or none.");
        return [function = std::move(function), leading...]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<Function&, Leading..., Args...>) {
                std::invoke(function, leading..., args...);
            } else {
                std::invoke(function, leading...);
            }
        };
    }

    std::function<void(Args...)> call;
    Ref<const Trackable> owner;
    const Trackable* ownerAddress = nullptr;
    Identity identity{};
};

}  // namespace hearthward
