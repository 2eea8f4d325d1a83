#include "engine/base/object.h"

#include <atomic>
#include <stdexcept>

#include "engine/base/type_name.h"

namespace {

// Only counted, never read by the game: its runs stay the same whatever else lives in the process.
std::atomic<long> liveObjects;
std::atomic<long> liveLifelines;

}  // namespace

Object::Object() : lifeline(new detail::Lifeline{this}) {
    ++liveObjects;
    ++liveLifelines;
}

Object::~Object() {
    --liveObjects;
    lifeline->alive = false;
    lifeline->object = nullptr;
    detail::Release(lifeline);
}

long Object::LiveObjects() {
    return liveObjects;
}

long Object::LiveLifelines() {
    return liveLifelines;
}

void detail::Free(Lifeline* line) {
    --liveLifelines;
    delete line;  // NOLINT(cppcoreguidelines-owning-memory): a lifeline is made by `new` and freed only here
}

void detail::FreeObject(Lifeline& line) {
    // Cleared first, so that a pin taken and dropped by the destructor does not free the object again.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): pins own what `Pin::Make` made
    if (std::exchange(line.ownedByPins, false)) delete line.object;
}

void detail::ThrowAbsent(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the star: a pointer's type is known even where its target is incomplete
    throw std::logic_error("Use of an absent " + name);
}
