#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

/// Keeps an element clear of the top banner: while adverts are on and a banner has loaded, the element's top edge
/// moves down by the banner's height, so that nothing the player needs is covered. A banner that a popup hides for a
/// while keeps its room, so that nothing jumps behind the popup.
class BannerSpace final : public Component {
public:
    /// The standard banner's height, in canvas units.
    static constexpr float bannerHeight = 200;

    /// The room the banner takes at the top of the screen now.
    static float Reserved();

    void Fields(FieldList& fields) override;

    /// Takes the room half from each end and moves down by half instead, so that the rectangle stays as far from its
    /// anchors on both sides: for what is reckoned from its centre, as the board is.
    bool keepCentred = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Apply(float top);

    Margins authored;  // as the template has them
    Vec2 authoredPosition{0};
    float applied = 0;
};
