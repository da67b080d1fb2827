/*
 * Gives each object a slot with its current generation, and raises that generation when the object
 * ends, which empties all handles to it at once. Vacant slots are taken again before new ones are
 * made.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

namespace Tarvo {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{0};  // Slot 0 stands for "none".
    std::vector<std::uint32_t> vacant;
};

/// Never freed: static objects may hold handles until the process ends.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        // Growing the vector may move its memory, so the pointer that `alive` reads through is set
        // anew.
        LifeId::generations = slots.generations.data();
    }
    lifeId_.slot = slots.vacant.back();
    lifeId_.generation = slots.generations[lifeId_.slot];
    slots.vacant.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // The destructor comes here again after an early `Expire`; without this check the slot would
    // be vacated twice and go to two objects.
    if (!alive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[lifeId_.slot];
    slots.vacant.push_back(lifeId_.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("An empty or destroyed reference was used");
}

}  // namespace Tarvo
