/*
 * Emits particles over time and turns the living ones into quads. A particle keeps only its state
 * at birth and its age; Build works out place, angle, size and tint from those, so drawing changes
 * nothing. Begin arms a run, and OnLateUpdate then ages the particles, lets Advance spawn new ones
 * and removes the expired. Chance is drawn only at birth, from a state that Begin seeds.
 */
#include "engine/draw/particles.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/geometry.h"

namespace {

// For each system; Spawn drops what goes beyond it.
constexpr std::size_t mostParticles = 1000;

/// A run that loops is at least this long, in seconds, so that a frame holds only so many.
constexpr float shortestLoop = 0.02f;

// Counts up so that each run without a seed starts from a different random state.
PerRun<std::uint32_t> unseededRuns;

/// Between evenly spaced stops; `none` without any.
template <class T>
T OverLife(const std::vector<T>& stops, float life, T none) {
    if (stops.empty()) return none;
    // With three stops, a life of 0.75 gives 1.5, halfway between the second and the third. At a
    // life of 1 both indices are held at the last stop.
    const float at = life * (stops.size() - 1);
    const std::size_t before = std::min(static_cast<std::size_t>(at), stops.size() - 1);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], at - before);
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// Solves the motion exactly for any age instead of stepping it, so the path does not depend on the
// frame rate. Without drag, velocity 4 and acceleration -2 give an offset of 4 and a velocity of 0
// after 2 seconds. With drag the velocity nears acceleration / drag, which is why zero drag needs
// its own formula.
Flight Fly(Vec2 velocity, Vec2 acceleration, float drag, float seconds) {
    if (drag <= 0) return {(velocity + acceleration * (seconds / 2)) * seconds, velocity + acceleration * seconds};
    const Vec2 terminal = acceleration / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

Spread FieldCodec<Spread>::Parse(std::string_view text) {
    const std::vector<float> bounds = ParseFloats(text);
    if (bounds.empty() || bounds.size() > 2) ThrowUnexpected(text, "one number or two");
    // A single number is both front and back, and so gives a fixed value.
    return {bounds.front(), bounds.back()};
}

void Particles::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("playOnEnable", playOnEnable)("looping", looping)("unscaledTime", unscaledTime)("delay", delay);
    fields("duration", duration)("burst", burst)("rate", rate)("seed", seed);
    fields("shape", shape)("radius", radius)("area", area)("direction", direction)("speed", speed);
    fields("gravity", gravity)("drag", drag)("worldSpace", worldSpace);
    fields("pictures", pictures)("flipbook", flipbook)("colors", colors)("lifetime", lifetime)("size", size);
    fields("rotation", rotation)("spin", spin)("tumble", tumble)("alignToMotion", alignToMotion);
    fields("sizeOverLife", sizeOverLife)("opacityOverLife", opacityOverLife)("colorOverLife", colorOverLife);
}

Picture Particles::GetPicture() const {
    return pictures.empty() ? Picture() : pictures.front();
}

void Particles::SetPicture(const Picture& picture) {
    // Only the first picture is replaced; further ones stay in the choice.
    if (pictures.empty()) pictures.emplace_back();
    pictures.front() = picture;
}

void Particles::Play() {
    for (const Ref<Particles>& system : Owner().GetComponentsInChildren<Particles>()) system->Begin();
}

void Particles::Stop() {
    // Living particles are left to age and expire.
    for (const Ref<Particles>& system : Owner().GetComponentsInChildren<Particles>()) system->emitting = false;
}

void Particles::Clear() {
    for (const Ref<Particles>& system : Owner().GetComponentsInChildren<Particles>()) system->living.clear();
}

// Needs no run in progress, and draws on the random state as it stands.
void Particles::Emit(int count) {
    const Affine frame = BirthFrame();
    for (int i = 0; i < count; ++i) Spawn(frame, 0);
}

void Particles::OnEnable() {
    if (playOnEnable) Begin();
}

void Particles::OnDisable() {
    emitting = false;
    living.clear();
}

// The first particles wait for the end of the frame, by when the caller has put the object in its place.
void Particles::Begin() {
    // A system that is still emitting carries on and is not restarted.
    if (emitting || !IsActiveAndEnabled()) return;
    randomState = seed != 0 ? seed : ++*unseededRuns;
    emitting = true;
    burstDue = true;
    // A negative clock is the delay still to run.
    clock = -delay;
    owed = 0;
    // Otherwise the first particles would be strung out from where the last run ended.
    lastOrigin.reset();
}

void Particles::OnLateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Ageing comes before Advance, because new particles are born with their age within this frame
    // already set.
    for (Particle& particle : living) particle.age += seconds;
    if (emitting) Advance(seconds);
    std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Advance(float seconds) {
    // Time spent in the delay earns no particles: a clock of -0.1 and a step of 0.3 count as 0.2
    // seconds.
    const float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0) return;
    if (std::exchange(burstDue, false)) Emit(burst);

    // Those of one frame are spread over its time and over the way travelled, or a fast emitter would leave clumps.
    const Affine frame = BirthFrame();
    // The fraction is carried over. At 1.5 particles a frame, one is born now and two in the next
    // frame.
    owed += rate * ((looping ? clock : std::min(clock, duration)) - before);
    const int count = static_cast<int>(owed);
    owed -= count;
    for (int i = count - 1; i >= 0; --i) {
        // With four particles the shares are 0.75, 0.5, 0.25 and 0, so the oldest is born first
        // and the newest sits at the present origin with age 0.
        const float ago = static_cast<float>(i) / count;
        Spawn({frame.x, frame.y, Lerp(frame.origin, lastOrigin.value_or(frame.origin), ago)}, seconds * ago);
    }
    lastOrigin = frame.origin;

    if (clock < duration) return;
    emitting = looping;
    // Without a duration the end is reached in each frame, and a looping system would repeat its
    // burst every time.
    burstDue = duration > 0;
    // The overshoot counts towards the next loop: 2.1 seconds into a duration of 2 leaves 0.1.
    clock = std::fmod(clock, std::max(duration, shortestLoop));
}

// The counterpart of Space: the object's transform is applied either at birth or when drawing,
// never both. Particles in world space therefore stay behind when the object moves.
Affine Particles::BirthFrame() const {
    return worldSpace ? Owner().World() : Affine{};
}

void Particles::Spawn(const Affine& frame, float age) {
    if (living.size() >= mostParticles) return;
    const Vec2 heading = Direction(Draw(direction));
    Vec2 position = heading * radius;
    // The root spreads them evenly over the area; a quarter of them falls within half the radius,
    // which is a quarter of the disc.
    if (shape == Shape::Disc) position *= std::sqrt(Draw({0, 1}));
    if (shape == Shape::Box) position = area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    // Braced initializers run in order, so a seed gives the same particles each time. Reordering
    // these draws, or adding one, changes the pattern of every seed.
    living.push_back({.position = frame.Point(position),
                      .velocity = frame.Vector(heading * Draw(speed)),
                      .scale = Length(frame.x),
                      .size = Draw(size),
                      .rotation = Draw(rotation),
                      .spin = Draw(spin),
                      .tumble = Draw(tumble),
                      .lifetime = Draw(lifetime),
                      .age = age,
                      .pictureLot = DrawLot(),
                      .colorLot = DrawLot()});
}

// Counts and scrambles, so that neighbouring seeds give unrelated patterns.
std::uint16_t Particles::DrawLot() {
    // The addition wraps around, as unsigned arithmetic allows, and the state moves on with each
    // call.
    std::uint32_t bits = randomState += 0x9e3779b9;
    bits = (bits ^ bits >> 16) * 0x21f0aaad;
    bits = (bits ^ bits >> 15) * 0x735a2d97;
    return bits >> 16;
}

float Particles::Draw(Spread spread) {
    // Lots run from 0 to 65535, so both ends of the spread can occur.
    return Lerp(spread.min, spread.max, DrawLot() / 65535.0f);
}

Affine Particles::Space() const {
    return worldSpace ? Affine{} : Owner().World();
}

void Particles::Build(Geometry& geometry) const {
    for (const Particle& particle : living) BuildParticle(particle, geometry);
}

void Particles::BuildParticle(const Particle& particle, Geometry& geometry) const {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    Picture picture;
    if (!pictures.empty()) {
        // Four pictures at a life of 0.6 give 2.4, so index 2. A life of 1 would give 4, one too
        // many, hence the cap.
        const auto frame = std::min(static_cast<std::size_t>(life * pictures.size()), pictures.size() - 1);
        picture = pictures[flipbook ? frame : particle.pictureLot % pictures.size()];
    }

    Color tint = color * OverLife(colorOverLife, life, Color{});
    if (!colors.empty()) tint = tint * colors[particle.colorLot % colors.size()];
    tint.a *= OverLife(opacityOverLife, life, 1.0f);

    // Gravity grows with the scale at birth, as speed and size do, so a scaled effect keeps its
    // shape.
    const Flight flight = Fly(particle.velocity, {0, -gravity * particle.scale}, drag, particle.age);
    float angle = particle.rotation + particle.spin * particle.age;
    if (alignToMotion) angle += Degrees(std::atan2(flight.velocity.y, flight.velocity.x));
    const float width = particle.size * particle.scale * OverLife(sizeOverLife, life, 1.0f);
    const float proportion = picture ? picture.Size().y / picture.Size().x : 1;
    // The cosine fakes a turn about the particle's width: at 90 degrees the height is 0, and
    // beyond that the picture is upside down.
    const float height = width * proportion * std::cos(Radians(particle.tumble * particle.age));
    const Vec2 along = Direction(angle);
    const Affine place{along * width, Vec2(-along.y, along.x) * height, particle.position + flight.offset};

    // Taking off the pivot puts that point of the picture on the particle's position, and the quad
    // turns about it.
    const auto corner = [&](Vec2 uv) { return Vertex{place.Point(uv - picture.Pivot()), uv, tint}; };
    geometry.Use(picture);
    geometry.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}
