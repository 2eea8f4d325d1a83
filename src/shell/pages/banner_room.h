#pragma once

#include "engine/scene/component.h"

/// Keeps a page's element clear of the advert banner, which lies over the top of the screen while it shows. The
/// element moves down by the banner's height; with `shrink`, it keeps its lower edge and gives up its top instead,
/// and the board is fitted again to the room that is left. The room is given back when the page is left.
class BannerRoom final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Canvas units: how much of the top of the screen the banner covers.
    static constexpr float bannerHeight = 200;

    float room = bannerHeight;
    bool shrink = false;

private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void OnDisable() override;

    void Follow();
    void Make(bool wanted);

    bool isMade = false;
};
