#pragma once

#include "engine/device/device.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

class Image;

struct LocalizationSprite {
    void Fields(FieldList& fields);

    SystemLanguage language = SystemLanguage::English;
    Picture sprite;
};

/// Gives an image the picture for the device's language, or else the first of its list.
class LocalizationImage final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;

    Ref<Image> targetImage;
    std::vector<LocalizationSprite> sprites;
};
