// The uncounted reference from an object to its parent. It never dangles: when the value that it points to leaves
// memory, the link falls back to that value's serial, or to nothing when the parent is gone for good.
#pragma once

#include "objects/target.h"

class TargetLink {
public:
    TargetLink() = default;
    TargetLink(const TargetLink&) = delete;
    TargetLink& operator=(const TargetLink&) = delete;
    ~TargetLink() { clear(); }

    void set(const Target& target) { pointTo(target.home()); }
    void pointTo(TargetValue* target);
    void clear() { pointTo(nullptr); }

    // A serial that is not looked up yet is looked up now.
    Target get();

    bool isNull() const { return !value && !pending.isSet(); }
    bool isResolved() const { return !pending.isSet(); }
    bool equals(const TargetValue& other) const;

    void save(Writer& out) const;
    void load(Reader& in);

private:
    friend class TargetValue;

    static void releaseAll(TargetValue& leaving, Serial fallback);

    TargetValue* value = nullptr;
    Serial pending;
    TargetLink* next = nullptr; // the other links to the same value
    TargetLink* prev = nullptr;
};
