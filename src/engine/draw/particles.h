#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/drawable.h"

/// A value that each particle draws between two bounds.
struct Spread {
    Spread(float both = 0) : min(both), max(both) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// "0.4 0.8", or one number for both bounds.
template <>
struct FieldCodec<Spread> {
    static Spread Parse(std::string_view text);
};

/// Sparks, shards, smoke and confetti. Lengths are in the object's own units, so in a canvas they are canvas units.
/// It has a random source of its own and never draws from the game's.
class Particles final : public Drawable {
public:
    enum class Shape { Disc, Ring, Box };
    friend constexpr std::string_view EnumNames(Shape) { return "Disc Ring Box"; }

    void Fields(FieldList& fields) override;
    void Build(Geometry& geometry) const override;
    Affine Space() const override;

    /// The first of `pictures`.
    Picture GetPicture() const override;
    void SetPicture(const Picture& picture) override;

    /// `Play`, `Stop` and `Clear` also reach the systems on the active objects below this one.
    void Play();   ///< Starts a run unless one is emitting. Living particles stay.
    void Stop();   ///< Emits no more; the living fly on.
    void Clear();  ///< Removes the living.
    void Emit(int count);

    /// True while it emits or any particle lives.
    bool IsPlaying() const { return emitting || !living.empty(); }
    int Count() const { return static_cast<int>(living.size()); }

    /// Seconds from `Play` until the last particle of a single run is gone.
    float TotalTime() const { return delay + duration + lifetime.max; }

    // When.
    bool playOnEnable = true;
    bool looping = false;
    bool unscaledTime = false;
    float delay = 0;     ///< Seconds before the run.
    float duration = 0;  ///< Seconds of a run.
    int burst = 0;       ///< Particles at the start of each run.
    float rate = 0;      ///< Particles a second during a run.
    int seed = 0;        ///< Read by `Play`. Zero gives another pattern each time.

    // Where, and how they move.
    Shape shape = Shape::Disc;
    float radius = 0;          ///< Of the disc or ring, from whose middle particles fly away.
    Vec2 area{0};              ///< The size of the box.
    Spread direction{0, 360};  ///< Degrees.
    Spread speed;
    float gravity = 0;        ///< Downward acceleration.
    float drag = 0;           ///< Speed falls by a factor of e in 1 / drag seconds.
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    // How they look. Lists "over life" are evenly spaced from birth to death, and multiply.
    std::vector<Picture> pictures;  ///< Each particle takes one at random,
    bool flipbook = false;          ///< or runs through all of them in its life.
    std::vector<Color> colors;      ///< Each particle takes one at random.
    Spread lifetime{1};
    Spread size{0.2f};  ///< The width; the height keeps the picture's proportions.
    Spread rotation;    ///< Degrees at birth.
    Spread spin;        ///< Degrees a second.
    Spread tumble;      ///< Degrees a second about its own x axis, as confetti falls.
    bool alignToMotion = false;
    std::vector<float> sizeOverLife;
    std::vector<float> opacityOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// A particle as it was born. Where it is now follows from its age, and is worked out only for drawing.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float scale;
        float size;
        float rotation;
        float spin;
        float tumble;
        float lifetime;
        float age;
        std::uint16_t pictureLot;
        std::uint16_t colorLot;
    };

    void Begin();
    void Advance(float seconds);
    void Spawn(const Affine& frame, float age);
    Affine BirthFrame() const;
    void BuildParticle(const Particle& particle, Geometry& geometry) const;
    float Draw(Spread spread);
    std::uint16_t DrawLot();

    std::vector<Particle> living;
    std::uint32_t randomState = 1;
    bool emitting = false;
    bool burstDue = false;
    float clock = 0;  // seconds into the run; negative during the delay
    float owed = 0;   // the part of a particle that `rate` has earned
    std::optional<Vec2> lastOrigin;
};
