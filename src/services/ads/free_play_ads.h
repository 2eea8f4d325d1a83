#pragma once

#include <utility>
#include <vector>

#include "board/contents/bomb_info.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

class Label;
class ToggleButton;

/// A button that gives one bomb for the level ahead for watching an advert: once each time it shows, and not in the
/// first levels.
class FreePlayAds final : public Component {
public:
    /// From this level on the button may be used.
    static constexpr int firstLevel = 6;

    void Fields(FieldList& fields) override;

    void SetLock(bool isLock);
    void SetEnable(bool enable);
    void OnClicked();
    void Reward();

    std::vector<BombInfo> bombs;  ///< The first is the reward.
    Ref<ToggleButton> target;
    Ref<SceneObject> giftIcon;
    Ref<SceneObject> lockIcon;
    Ref<Label> freeText;
    Color normalTextColor{1, 1, 1, 1};
    Color disableTextColor{0.7f, 0.7f, 0.7f, 1};
    /// Where the bomb sets out from, and which; the level screen sends it to the board.
    Event<const std::vector<std::pair<Ref<SceneObject>, BombInfo>>&> onRewardEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
};
