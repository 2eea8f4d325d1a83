#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/contents/bomb_info.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Label;
class ToggleButton;

/// A free booster for a watched advert, once a level. It stays locked on the first five levels.
class FreePlayAds final : public Component {
public:
    /// Where each booster flies from, and which it is: what the level's bomb placement takes.
    using Gifts = std::vector<std::pair<Ref<SceneObject>, BombInfo>>;

    void Fields(FieldList& fields) override;

    void OnClicked();
    void SetLock(bool isLock) const;
    void SetEnable(bool enable);
    void Reward();

    static constexpr int fromLevel = 6;

    std::vector<BombInfo> bombs;  ///< The first is the reward.
    Ref<ToggleButton> target;
    Ref<SceneObject> giftIcon;
    Ref<SceneObject> lockIcon;
    Ref<Label> freeText;
    Color normalTextColor;
    Color disableTextColor;
    Ref<Label> freeTextOutline;
    Color normalOutline;
    Color disableOutline;
    Event<const Gifts&> onRewardEvent;
    std::string wonKey;        ///< the phrase that the button shows once the advert has paid
    Ref<SceneObject> wonMark;  ///< shown beside the gift once it is won

protected:
    void ShowWon(bool won);
    void OnCreate() override;
    void OnEnable() override;

private:
    std::optional<std::string> offerText;  ///< what the button said before the bomb was won
};
