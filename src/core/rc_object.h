// The reference count under shared values: the characters of a String, the place of a game object.
#pragma once

class RCObject {
public:
    void addReference() { ++refCount; }

    // Deletes this object with its last reference.
    void removeReference() {
        if (--refCount == 0) destroy();
    }

    int references() const { return refCount; }
    bool isShared() const { return refCount > 1; }
    bool isShareable() const { return shareable; }
    void setUnshareable() { shareable = false; }

protected:
    RCObject() = default;
    // A copy is a new value that nobody holds yet, and assigning leaves a value's holders as they are.
    RCObject(const RCObject&) {}
    RCObject& operator=(const RCObject&) { return *this; }
    virtual ~RCObject() = default;

private:
    void destroy();

    int refCount = 0;
    bool shareable = true;
};
