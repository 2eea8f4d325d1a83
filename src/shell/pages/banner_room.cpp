#include "shell/pages/banner_room.h"

#include "engine/data/fields.h"
#include "engine/ui/rect.h"
#include "services/ads/ad_manager.h"
#include "shell/pages/ui_assistant.h"

void BannerRoom::Fields(FieldList& fields) {
    fields("room", room)("shrink", shrink);
}

void BannerRoom::OnDisable() {
    // Without this, the next visit would find the element where the banner had pushed it and push it again.
    Make(false);
}

void BannerRoom::Follow() {
    // The popups at a level's end and the shop hide the banner for a while: the room stays until the page is left,
    // so that nothing jumps behind them.
    if (AdManager::Instance && AdManager::Instance->IsBannerShown()) Make(true);
}

void BannerRoom::Make(bool wanted) {
    if (wanted == isMade) return;
    isMade = wanted;
    const float step = wanted ? room : -room;
    SceneObject& object = Owner();
    Vec2 position = object.LocalPosition();
    if (shrink) {
        Rect& rect = Rect::Of(object);
        rect.SetSize(rect.Size() - Vec2(0, step));
        position.y -= step * rect.Pivot().y;  // so that the lower edge stays
    } else {
        position.y -= step;
    }
    object.SetLocalPosition(position);
    if (shrink) UIAssistant::onScreenResize->Invoke();
}
