#pragma once

#include "engine/draw/drawable.h"
#include "engine/ui/rect.h"

/// Something that shows in a UI element's rectangle, and may stop the pointer there.
class Graphic : public Drawable {
public:
    void Fields(FieldList& fields) override;

    Rect& GetRect() const { return rect ? *rect : Rect::Of(Owner()); }

    /// Off unless set, so that decoration is never in the way. Controls switch it on for their own object.
    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool value);

    /// The object's graphic, or else a new `HitArea`, set to take the pointer.
    static Graphic& PointerTargetOf(SceneObject& object);

    /// The enabled graphics that take the pointer. Some may be absent.
    static const std::vector<Ref<Graphic>>& PointerTargets();

    /// Whether a press there would reach it if nothing lay over it.
    bool IsHitAt(Vec2 world) const;

    float hitPadding = 0;  ///< How far beyond its rectangle it can be hit.

protected:
    void OnConstruct() override { rect = Rect::Of(Owner()); }
    void OnEnable() override { Enlist(takesPointer); }
    void OnDisable() override { Enlist(false); }

    bool takesPointer = false;

private:
    void Enlist(bool listed);

    Ref<Rect> rect;
    bool isListed = false;
};

/// Stops the pointer and shows nothing.
class HitArea final : public Graphic {
public:
    HitArea() { takesPointer = true; }
    void Build(Geometry&) const override {}
};
