#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace hearthward {

/// Something that a `Ref` can point at.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    virtual ~Trackable() {
        Expire();
        Release(life);
    }

    /// Its memory lasts to the end of the frame, so code that is running inside it can still ask.
    bool IsDestroyed() const { return !life->alive; }

protected:
    /// From now on every `Ref` to this reads as empty.
    void Expire() { life->alive = false; }

private:
    template <class T>
    friend class Ref;

    /// Outlives its owner for as long as a handle looks at it. The game has one thread, so a plain count
    /// does.
    struct Life {
        int holders = 1;
        bool alive = true;
    };

    static void Release(Life* life);

    Life* life = new Life;
};

/// A weak handle that is used like a pointer, and reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target), life(target ? static_cast<const Trackable*>(target)->life : nullptr) {
        Hold();
    }
    Ref(const Ref& other) : target(other.target), life(other.life) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    ~Ref() {
        if (life) Trackable::Release(life);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    T* Get() const { return life && life->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        assert(Get() && "an empty Ref was followed");
        return target;
    }

private:
    void Hold() {
        if (life) ++life->holders;
    }

    T* target = nullptr;
    Trackable::Life* life = nullptr;
};

}  // namespace hearthward
