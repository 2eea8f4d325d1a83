#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "services/ads/ad_unit_id.h"

class Image;
class Label;
struct NativeAd;

/// The advert panel of a popup (the template "NativeAd"). Without a native advert it shows a house advert.
class NativeAdView final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// What a popup does as it opens: the placement's advert, or else the house advert.
    void Show(AdUnitId::IDs placement);

    void ShowDefault() const;
    void Fill(const NativeAd& ad);
    void SetColliderEnable(bool enable);

    Ref<Image> iconRawImage;
    Ref<Label> headlineText;
    Ref<Label> bodyText;
    Ref<Image> adChoicesIcon;
    Ref<Image> imageRawImage;
    Ref<Label> actionText;

    std::string defaultTitle;
    std::string defaultBody;
    Picture defaultIcon;
    Picture defaultImage;
    std::string defaultAction;  ///< Not shown: the label keeps its own text.

    /// It holds a native advert, and will for the rest of its life.
    bool Registered = false;

protected:
    void OnDisable() override;
};
