#include "core/rc_object.h"

void RCObject::destroy() {
    // Handles that the destructor makes and drops must not bring the count to 0 a second time.
    refCount = 1;
    delete this;
}
