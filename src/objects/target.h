// Target, the counted handle by which game objects refer to one another.
//
// An object outlives every call made on it through a Target, even when that call merges it into a stack, takes it
// out of the world or drops the last handle to it.
#pragma once

#include <utility>

#include "core/assertion.h"
#include "objects/target_value.h"
#include "rules/image.h"

// Access to an object that keeps it in memory. Keep one only as long as a statement or a function runs.
template <typename Object>
class Pinned {
public:
    Pinned() = default;
    Pinned(TargetValue& home, Object& object) : value(&home), object(&object) { value->pin(); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    ~Pinned() {
        if (value) value->unpin();
    }

    explicit operator bool() const { return object != nullptr; }
    Object& operator*() const { return *operator->(); }
    Object* operator->() const {
        ASSERT(object);
        return object;
    }

private:
    TargetValue* value = nullptr;
    Object* object = nullptr;
};

class Target {
public:
    constexpr Target() = default;
    explicit Target(TargetValue* shared) : value(shared) {
        if (value) value->addReference();
    }
    Target(const Target& other) : Target(other.value) {}
    Target(Target&& other) noexcept : value(std::exchange(other.value, nullptr)) {}
    Target& operator=(Target other) noexcept {
        std::swap(value, other.value);
        return *this;
    }
    ~Target() {
        if (value) value->removeReference();
    }

    // An object on disk exists, so its handle is not null.
    bool isNull() const { return !home(); }
    explicit operator bool() const { return !isNull(); }

    Pinned<RawTarget> operator->() const {
        TargetValue* found = home();
        ASSERT(found);
        return {*found, *found->getData()};
    }

    // The object as one of that class; empty for a null handle or another class. A stack is no more than a Quantity.
    template <typename Object>
    Pinned<Object> as() const {
        auto* object = dynamic_cast<Object*>(resolve());
        if (!object) return {};
        return {*home(), *object};
    }

    // The bare object, or null. Nothing keeps it alive: call through -> or as() instead.
    RawTarget* resolve() const {
        TargetValue* found = home();
        return found ? found->getData() : nullptr;
    }

    // The same object, or both null. Reads nothing from disk.
    bool operator==(const Target& other) const { return home() == other.home(); }

    // The order of inventories.
    bool operator>(const Target& other) const;
    bool operator<(const Target& other) const;

    // Handles in memory plus references on disk.
    int numReferences() const;

    void swapOut() const;

    // Every holder of this object reaches the other from now on, and this object goes.
    void replace(const Target& other) const;

    String menuText(int width) const;
    Image menuKey() const;

    // A reference is stored as its object's serial, and counted until it is read again.
    void save(Writer& out) const;
    static Target load(Reader& in);
    static Target loadNonNull(Reader& in);

private:
    friend class TargetLink;
    friend class TargetValue;

    TargetValue* home() const {
        TargetValue* last = value ? value->final() : nullptr;
        return last && last->hasObject() ? last : nullptr;
    }

    TargetValue* value = nullptr;
};
