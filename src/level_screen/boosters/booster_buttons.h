#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/item_id.h"
#include "engine/scene/component.h"

class Button;
class ClipPlayer;
class IBooster;
class Image;
class Label;

/// The two families of boosters, by the way they are used.
class BoosterPanel final : public Component {
public:
    enum class Type { SingleUse = 0, MultipleUse = 1 };
    friend constexpr std::string_view EnumNames(Type) { return "SingleUse MultipleUse"; }

    void Fields(FieldList& fields) override;

    /// Whether the booster suits the running level's rule and goals.
    static bool Validate(const Ref<IBooster>& booster);
    /// The first registered booster of that family that spends that item.
    static Ref<IBooster> FindTemplate(Type type, ItemID item);

    std::string button;  ///< the name of the registered button template
    Type type = Type::SingleUse;

private:
    void OnEnable() override;
};

/// One round button of the level screen's booster bar: locked until its level, then its count or the way to the shop.
/// A second tap while its booster waits for a cell cancels it.
class OV_BoosterButton final : public Component {
public:
    /// The level from which each special booster can be used; the same level gives the first one.
    static std::optional<int> UnlockLevel(ItemID item);

    void Fields(FieldList& fields) override;

    void Init();
    void Unlock(bool unlock);
    bool IsAvailable() const;
    int GetInventory() const;
    void SetAmount(int amount) const;
    void OnBoosterAmountChanged(ItemID item) const;
    void Click();
    void HitMe() const;

    ItemID itemID = ItemID::glove;
    BoosterPanel::Type type = BoosterPanel::Type::MultipleUse;
    Ref<IBooster> booster;
    Ref<Image> icon;
    Ref<Button> button;
    Ref<SceneObject> counter;
    Ref<SceneObject> shop;
    Ref<SceneObject> lockIcon;
    Ref<Label> lockLevel;  ///< the level that unlocks it, on the lock
    Ref<ClipPlayer> animator;
    bool locked = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    Routine ClickRoutine() const;
};

/// A plain booster button with its title, description and count, for any booster panel.
class BoosterButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetTemplate(Ref<IBooster> chosen);
    void Refresh() const;
    void OnClick() const;

    Ref<Button> button;
    Ref<Label> counter;
    Ref<SceneObject> nullCounter;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    Ref<IBooster> booster;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

/// The menu before a level: its start marks that boosters were chosen.
class BoosterMenu final : public Component {
public:
    static inline Ref<BoosterMenu> main;

    void StartLevel();

private:
    void OnConstruct() override { main = this; }
};
