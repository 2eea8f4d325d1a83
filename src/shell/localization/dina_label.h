#pragma once

#include "core/localized.h"
#include "engine/scene/component.h"

/// A label, on the screen or in the world, whose "{placeholders}" show live values of the game.
class DinaLabel final : public Component, public ILocalized {
public:
    /// Fills "{key}" with the word named `value`; or, with `item` on and a key such as "item:coin", with that count.
    struct Mask {
        void Fields(FieldList& fields);

        std::string key;
        std::string value;
        bool item = false;
    };

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void UpdateLabel();
    void Set(const std::string& shown);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateLabel(); }
    void OnUpdate() override;

    bool localized = false;  // whether the pattern is the phrase of `key`, or `text`
    std::string key;
    std::string text;
    std::vector<Mask> masks;

    bool update = false;
    float delay = 0.2f;  // unscaled seconds between updates
    double lastTime = 0;
};
