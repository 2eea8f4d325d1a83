#include "engine/base/object.h"

#include <stdexcept>

#include "engine/base/type_name.h"

Object::Object() : lifeline(new detail::Lifeline{this}) {}

Object::~Object() {
    lifeline->alive = false;
    lifeline->object = nullptr;
    detail::Release(lifeline);
}

void detail::Free(Lifeline* line) {
    delete line;
}

void detail::FreeObject(Lifeline& line) {
    // Cleared first, so that a pin taken and dropped by the destructor does not free the object again.
    if (std::exchange(line.ownedByPins, false)) delete line.object;
}

void detail::ThrowAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the star: a pointer's type is known even where its target is incomplete
    throw std::logic_error("Use of an absent " + name);
}
