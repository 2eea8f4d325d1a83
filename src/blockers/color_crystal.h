#pragma once

#include "board/contents/big_object.h"
#include "board/reaction.h"
#include "engine/draw/picture.h"

class Drawable;
class IEffect;

/// A crystal of five spires on two by two cells, which takes another colour after every move. Only gems of its
/// colour beside it, and blasts, break its spires, one for each match or blast.
class ColorCrystal final : public IBigBlock,
                           public ILayered,
                           public IDestroyable,
                           public ICannotSwap,
                           public INeedToBeSetup {
public:
    struct InfoData {
        ItemColor color = ItemColor::Unknown;
        std::vector<Picture> sprites;  ///< from one spire to five

        void Fields(FieldList& fields);
    };

    /// The colours that it takes, in turn.
    static constexpr std::array RandomColors{ItemColor::Red, ItemColor::Yellow, ItemColor::Green, ItemColor::Blue};

    void Fields(FieldList& fields) override;
    void Initialize() override;
    Names GetAnimationNames() const override { return {"Hit", "Complete"}; }
    Names GetSoundNames() const override { return {"Hit", "Destroying"}; }
    int GetLayerCount() const override { return 5; }
    int destroyReward() const override { return 1; }

    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    void OnChangeLayer(int remaining) override;
    Routine Destroying() override;

    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    ItemColor color() const { return _color; }
    void SetColor(ItemColor next);
    /// Steps on to the next of `RandomColors`.
    void NextColor();

    Ref<IEffect> layerChangeEffect;  ///< template
    Ref<Drawable> layerRenderer;
    std::vector<InfoData> datas;

private:
    void ShowPicture();

    ItemColor _color = ItemColor::Red;
};

/// Steps the colours of the crystals after every move.
class ColorCrystalReaction final : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Routine React() override;
};
