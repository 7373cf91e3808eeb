#include "objects/target_value.h"

#include "core/file_registry.h"
#include "objects/catalogue.h"
#include "objects/raw_target.h"
#include "objects/seams.h"

namespace {

constexpr std::int32_t mostStoredReferences = 1 << 30; // leaves room to count on

// Reading one object reads all that it holds. These are they, until the outermost is whole.
std::vector<Target>* objectsBeingLoaded = nullptr;

} // namespace

TargetValue::TargetValue(RawTarget* object) : data(object) {
    Catalogue::enrol(*this);
}

TargetValue::TargetValue(Serial stored) : kind(Kind::onDisk), serial(stored) {
    Catalogue::enrol(*this);
    Catalogue::add(*this);
}

// The files are complete and this value is out of reach before the object is deleted: that sets off the ends of
// other values, which may look this serial up again.
TargetValue::~TargetValue() {
    if (belongsOnDisk()) {
        const FileSession session;
        storeData();
        writeSlot();
        Catalogue::withdraw(*this);
        TargetLink::releaseAll(*this, serial);
        dropStoredObject();
    } else {
        Catalogue::withdraw(*this);
        if (data) data->orphanBelongings();
        TargetLink::releaseAll(*this, Serial{});
        setData(nullptr);
    }
    dropSuccessor();
}

Serial TargetValue::serialOf() {
    if (!serial.isSet()) {
        serial.assign();
        Catalogue::add(*this);
    }
    return serial;
}

Serial TargetValue::countStoredReference() {
    ++written;
    return serialOf();
}

void TargetValue::forgetStoredReference(const Reader& source) {
    source.require(written > 0, "reference to an object that counts none");
    --written;
}

void TargetValue::writeSlot() {
    Writer slot;
    slot.int32(written);
    slot.enumerator(successor ? Kind::forwarded : Kind::onDisk);
    if (successor) slot.int32(successor->serial.toLong());
    placeFile.write(serial, slot);
}

void TargetValue::readSlot() {
    Reader slot = placeFile.read(serial);
    written = slot.int32In(0, mostStoredReferences);
    const auto stored = static_cast<Kind>(slot.int32());
    slot.require(stored == Kind::forwarded || stored == Kind::onDisk, "kind of place");
    if (stored == Kind::onDisk) return;

    const Target next = Target::loadNonNull(slot);
    slot.require(next.home() != this, "forward to itself");
    successor = next.value;
    successor->addReference();
    kind = Kind::forwarded;
}

// Makes sure that what this value's slot will point to is on disk, or counted.
void TargetValue::storeData() {
    if (successor) successor->countStoredReference();
    if (data) writeBody();
}

void TargetValue::writeBody() {
    const TypeTag tag = data->gettype();
    ASSERT(tag < tg_invalid);
    const Serial own = serialOf();
    Writer record;
    record.enumerator(tag);
    data->save(record);
    bodyFile.write(own, record);
}

RawTarget* TargetValue::readBody() {
    ObjectReader record(bodyFile.read(serial), serial);
    record.require(!loading, "object inside itself");
    loading = true;
    const auto tag = record.enumerator<TypeTag>(tg_invalid);
    RawTarget* object = objectSeams.rebuildObject(tag, record);
    record.require(object != nullptr, "type tag");
    object->adoptLoadedBelongings(*this, record);
    loading = false;
    return object;
}

void TargetValue::swapOut() {
    if (!data || pins > 0) return;
    const Target keptForTheCall(this);
    const FileSession session;
    writeBody();
    dropStoredObject();
}

RawTarget* TargetValue::swapIn() {
    const FileSession session;
    std::vector<Target> loaded;
    const bool outermost = !objectsBeingLoaded;
    if (outermost) objectsBeingLoaded = &loaded;

    setData(readBody());
    objectsBeingLoaded->emplace_back(this);

    if (outermost) {
        objectsBeingLoaded = nullptr;
        for (const Target& object : loaded) object->afterLoading();
    }
    return data;
}

void TargetValue::dropStoredObject() {
    if (!data) return;
    RawTarget* object = std::exchange(data, nullptr);
    kind = Kind::onDisk;
    object->swapOutBelongings();
    delete object;
}

void TargetValue::setData(RawTarget* object) {
    kind = Kind::inMemory;
    delete std::exchange(data, object);
}

void TargetValue::forward(TargetValue& other) {
    // Pinned here, the old object goes at the end of this call, or of the outermost call that is running on it.
    const Pinned<RawTarget> old(*this, *getData());
    old->orphanBelongings();
    retired = std::exchange(data, nullptr);
    successor = &other;
    successor->addReference();
    kind = Kind::forwarded;
}

void TargetValue::deleteRetired() {
    delete std::exchange(retired, nullptr);
}

void TargetValue::dropSuccessor() {
    if (TargetValue* next = std::exchange(successor, nullptr)) next->removeReference();
}

void TargetValue::becomeNull() {
    ASSERT(pins == 0);
    written = 0;
    linkedFromDisk = false;
    serial = {};
    TargetLink::releaseAll(*this, Serial{});
    setData(nullptr);
    dropSuccessor();
}
