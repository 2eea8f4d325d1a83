/*
 * Fills an advert panel either with a native advert or with default texts that link to the store
 * page. Show asks AdManager to register the view for a placement and falls back to ShowDefault
 * when that fails. Fill writes a native advert into the same labels and images. OnDisable turns
 * the store link off, so that each showing starts without it.
 */
#include "services/ads/native_ad_view.h"

#include "engine/device/device.h"
#include "engine/draw/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/ads/house_ads.h"
#include "services/service_settings.h"
#include "shell/display/display_components.h"

void NativeAdView::Fields(FieldList& fields) {
    fields("iconRawImage", iconRawImage)("headlineText", headlineText)("bodyText", bodyText);
    fields("adChoicesIcon", adChoicesIcon)("imageRawImage", imageRawImage)("actionText", actionText);
    fields("defaultTitle", defaultTitle)("defaultBody", defaultBody)("defaultIcon", defaultIcon);
    fields("defaultImage", defaultImage)("defaultAction", defaultAction);
}

void NativeAdView::Show(AdUnitId::IDs placement) {
    // A label left clickable by an earlier house advert must not open the store page over a native
    // one; ShowDefault turns it on again.
    actionText->SetTakesPointer(false);
    if (!AdManager::Instance || !AdManager::Instance->RegisterNativeAd(placement, *this)) ShowDefault();
}

void NativeAdView::ShowDefault() const {
    headlineText->text = defaultTitle;
    bodyText->text = defaultBody;
    iconRawImage->picture = defaultIcon;
    imageRawImage->picture = defaultImage;

    Ref<Button> button = actionText->GetComponent<Button>();
    // The listener is added only together with a new button. Adding it at every showing would open
    // the page several times for one tap.
    if (!button) {
        button = actionText->Owner().AddComponent<Button>();
        button->onClick.Add([] { Device::OpenUrl(ServiceSettings<HouseAdSettings>().storePage); });
    }
    button->SetEnabled(true);
    actionText->SetTakesPointer(true);
}

void NativeAdView::Fill(const NativeAd& ad) {
    // Nothing here sets this back, and ShowDefault leaves it as it is.
    Registered = true;
    // Without a picture the panel keeps the one it has, and no object is registered for taps.
    if (ad.image) {
        imageRawImage->picture = ad.image;
        RawImageExtension::SizeToParent(*imageRawImage);
        ad.registerImage(imageRawImage->Owner());
    }
    iconRawImage->picture = ad.icon;
    headlineText->text = ad.headline;
    bodyText->text = ad.body;
    adChoicesIcon->picture = ad.adChoicesIcon;
    actionText->text = ad.callToAction;
}

void NativeAdView::SetColliderEnable(bool enable) {
    // Reaches the colliders of the whole panel, not just those of the advert's picture.
    for (const auto& collider : Owner().GetComponentsInChildren<BoxCollider>()) collider->SetEnabled(enable);
}

void NativeAdView::OnDisable() {
    // The label may already be gone when the panel is switched off as part of being torn down.
    if (!actionText) return;
    actionText->SetTakesPointer(false);
    // Switched off, not removed: a removal at the end of the frame would take it from a view that shows again at once.
    if (const auto button = actionText->GetComponent<Button>()) button->SetEnabled(false);
}
