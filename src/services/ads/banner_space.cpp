/*
 * Makes room for the banner by adding its height to the margins and position that OnCreate
 * records. OnEnable applies the present height, and OnLateUpdate follows later changes. Both go
 * through Apply, which remembers the height in use.
 */
#include "services/ads/banner_space.h"

#include "engine/data/fields.h"
#include "services/ads/ad_manager.h"
#include "shell/app/app_manager.h"
#include "shell/pages/ui_assistant.h"

float BannerSpace::Reserved() {
    const bool hasBanner = AdManager::Instance && AdManager::Instance->HasBanner();
    return hasBanner && AppManager::AdAvailable() ? bannerHeight : 0;
}

void BannerSpace::Fields(FieldList& fields) {
    fields("keepCentred", keepCentred);
}

void BannerSpace::OnCreate() {
    authored = Rect::Of(Owner()).Margin();
    authoredPosition = Owner().LocalPosition();
}

void BannerSpace::OnEnable() {
    Apply(Reserved());
}

void BannerSpace::OnLateUpdate() {
    const float top = Reserved();
    // Reserved() gives either 0 or bannerHeight, so comparing the floats exactly is enough.
    if (top == applied) return;
    Apply(top);
    // What was fitted to the screen, the board above all, fits itself again, as after a change of the screen's size.
    UIAssistant::onScreenResize->Invoke();
}

void BannerSpace::Apply(float top) {
    applied = top;
    // Starts from the authored margins, not the present ones, so that repeated calls do not add
    // up.
    Margins margins = authored;
    if (keepCentred) {
        // A height of 200 adds 100 to the top and 100 to the bottom margin, and lowers the element
        // by 100.
        margins.top += top / 2;
        margins.bottom += top / 2;
        Owner().SetLocalPosition(authoredPosition - Vec2(0, top / 2));
    } else {
        margins.top += top;
    }
    Rect::Of(Owner()).SetMargins(margins);
}
