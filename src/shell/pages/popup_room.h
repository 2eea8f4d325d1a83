#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CanvasGroup;

/// Marks an element that popups leave in sight: the counters at the top of a page.
class KeepInSight final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A popup other than the `only` one lies over it in this frame: it fades out until none does, so that no popup
    /// cuts it in half.
    void Cover();

    std::string only;  ///< The name of the one popup that leaves it in sight; every popup does when empty.

    /// The enabled marks on active objects, kept as they come and go, since popups ask for them in every frame. Walk
    /// it without switching anything on or off on the way.
    static const std::vector<Ref<KeepInSight>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::int64_t coveredFrame = -2;
    Ref<CanvasGroup> fade;
};

/// Marks an element laid over a page, outside any popup, that must leave the `KeepInSight` elements and the advert
/// banner in sight too: a lesson's title. Only the layout check reads it.
class ClearOfCounters final : public Component {};

/// Keeps a popup's layout inside the room that the screen leaves it: below the advert banner while it shows, clear of
/// every element marked `KeepInSight`, and within the screen's edges. The layout moves up or down as little as it
/// can, and shrinks only where it would not fit otherwise. Its parts that hang over its rectangle (crest, ribbon, close
/// button) count; what lies beyond a mask inside it, or is parked out of sight, does not.
///
/// Clips and the popup's own code go on moving and scaling the layout as authored: the fit is laid over what they
/// wrote, after them, in every frame. It is worked out for the place where the layout rests, so that a popup still
/// slides or springs in and flies out as its clips have it.
///
/// A popup that another opens over steps back: its layout fades out while the other covers its middle, so that only
/// one popup shows at a time and none sticks out from under another.
class PopupRoom final : public Component {
public:
    void Fields(FieldList& fields) override;

    float gap = 24;  ///< Canvas units kept free around the popup.

    /// The screen, in the frame of a popup's panel, which covers it.
    static Box ScreenIn(const SceneObject& panel);

    /// The part of the screen that the advert banner covers now, in the same frame.
    static std::optional<Box> BannerIn(const SceneObject& panel);

    /// The elements to be left in sight, with their boxes in the same frame.
    static std::vector<std::pair<Ref<SceneObject>, Box>> KeptIn(const SceneObject& panel);

    /// What is left of the screen for a popup of that panel, `gap` units in from every side.
    static Box RoomIn(const SceneObject& panel, float gap);

    /// A popup layout's shown parts, in its own frame, as they stand unfitted.
    static Box BoundsOf(const SceneObject& layout);

    /// The scale and the shift that bring those parts, at `position` unscaled, into that room.
    struct Fit {
        float scale = 1;
        Vec2 shift{0};
    };
    static Fit Into(const Box& room, const Box& bounds, Vec2 position);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Fades the layout out while another popup lies over `middle`, a point in the layout's own frame.
    void StepBack(Vec2 middle);
    bool IsCovered(Vec2 middle) const;
    void CoverMarks(const SceneObject& panel, const Box& rest) const;

    // What the clips or the code last wrote, and what this wrote over it, so that each frame fits afresh.
    Vec2 authoredScale{1};
    Vec2 authoredPosition{0};
    Vec2 writtenScale{1};
    Vec2 writtenPosition{0};
    bool hasWritten = false;
    Vec2 restPosition{0};  // where it stands while no clip of its panel plays
    Ref<CanvasGroup> fade;
};
