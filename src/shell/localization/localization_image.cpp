/*
 * Picks the picture once, when the component is created; a language change after that leaves the
 * image as it is.
 */
#include "shell/localization/localization_image.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/ui/image.h"

void LocalizationSprite::Fields(FieldList& fields) {
    fields("language", language)("sprite", sprite);
}

void LocalizationImage::Fields(FieldList& fields) {
    fields("targetImage", targetImage)("sprites", sprites);
}

void LocalizationImage::OnCreate() {
    if (sprites.empty()) return;
    // The earliest entry wins when a language is listed twice.
    const auto own = std::ranges::find_if(
        sprites, [](const LocalizationSprite& entry) { return entry.language == Device::Language(); });
    targetImage->SetPicture((own != sprites.end() ? *own : sprites.front()).sprite);
}
