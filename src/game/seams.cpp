#include "game/seams.h"

#include "game/type_factory.h"
#include "objects/seams.h"

void plugSeams() {
    objectSeams.rebuildObject = rebuildObject;
}
