// Where one game object is: in memory, merged into another object, or in the swap files.
// All Targets of the object share its one TargetValue; only they and the object store have business here.
#pragma once

#include <cstdint>

#include "core/rc_object.h"
#include "objects/serial.h"

class RawTarget;
class Reader;
class TargetLink;
class Writer;

class TargetValue final : public RCObject {
public:
    enum class Kind : std::int32_t { inMemory = 0, forwarded = 1, onDisk = 2 };

    // Takes over a new object.
    explicit TargetValue(RawTarget* object);
    TargetValue(const TargetValue&) = delete;
    TargetValue& operator=(const TargetValue&) = delete;

    // The value at the end of the chain of forwards: the one that has the object.
    TargetValue* final() {
        TargetValue* value = this;
        while (value->kind == Kind::forwarded) value = value->successor;
        return value;
    }

    // Of a final value: its object, read back when it is on disk.
    RawTarget* getData() { return kind == Kind::onDisk ? swapIn() : data; }
    bool hasObject() const { return kind == Kind::onDisk || data; }

    // Writes the object and frees it. One that a call is running on stays in memory.
    void swapOut();

    // Every holder of this value reaches the other's object from now on, and this one's own object goes.
    void forward(TargetValue& other);

    // A pinned object is not deleted before its last pin goes, whatever becomes of the value meanwhile.
    void pin() {
        addReference();
        ++pins;
    }
    void unpin() {
        if (--pins == 0 && retired) deleteRetired();
        removeReference();
    }

    Serial serialOf();
    int storedReferences() const { return written; }
    Serial countStoredReference();
    void forgetStoredReference(const Reader& source);

private:
    friend class Catalogue;
    friend class TargetLink;
    friend void closeObjectStore();

    explicit TargetValue(Serial stored);
    ~TargetValue() override;

    // An object that is on disk stays there even when nothing counts it, since its contents still name it as parent.
    bool belongsOnDisk() const { return written > 0 || kind == Kind::onDisk; }

    void readSlot();
    void writeSlot();
    RawTarget* swapIn();
    RawTarget* readBody();
    void writeBody();
    void storeData();
    void setData(RawTarget* object);
    void dropStoredObject();
    void deleteRetired();
    void dropSuccessor();
    void becomeNull();

    RawTarget* data = nullptr;
    TargetValue* successor = nullptr; // counted; set while forwarded
    RawTarget* retired = nullptr;     // an object that was replaced while pinned
    Kind kind = Kind::inMemory;
    Serial serial;
    std::int32_t written = 0; // never below the number of references on disk
    int pins = 0;
    bool loading = false;
    bool linkedFromDisk = false; // some record names it as parent, which `written` does not count

    TargetLink* firstLink = nullptr; // the parent links that point here
    TargetValue* older = nullptr;    // the Catalogue's chain of all values
    TargetValue* newer = nullptr;
};
