/*
 * Sets a label's text and type style from a phrase key. `Refresh` does the work, at creation or
 * when another object calls it, and leaves out whichever steps the fields switch off. The font
 * goes by the device's language, whereas size and spacing go by the assistant's current language.
 */
#include "shell/localization/localization_text.h"

#include "engine/base/per_run.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "shell/localization/localization_assistant.h"

const LocalizationFontAsset& LocalizationFontAsset::Get() {
    // Filled by the first call of a run; later calls return the same object without loading again.
    static PerRun<std::optional<LocalizationFontAsset>> loaded;
    std::optional<LocalizationFontAsset>& fonts = *loaded;
    if (!fonts) fonts = LoadSettings<LocalizationFontAsset>("fonts");
    return *fonts;
}

void LocalizationFontAsset::Fields(FieldList& fields) {
    fields("defaultLanguage", defaultLanguage)("englishFont", englishFont)("koreanFont", koreanFont);
    fields("numberFont", numberFont);
}

void LocalizationText::FontInfo::Fields(FieldList& fields) {
    fields("language", language)("fontSize", fontSize)("lineSpacing", lineSpacing);
}

void LocalizationText::Fields(FieldList& fields) {
    fields("type", type)("key", key)("refreshOnAwake", refreshOnAwake)("useLocalizationFont", useLocalizationFont);
    fields("dynamicFontInfo", dynamicFontInfo)("fontInfos", fontInfos);
}

std::vector<std::string> LocalizationText::RequriedLocalizationKeys() const {
    // A key of blanks counts as none, just as in `Refresh`, so no phrase is asked for it.
    if (type == Type::kNumberOnly || Trimmed(key).empty()) return {};
    return {key};
}

void LocalizationText::OnCreate() {
    if (refreshOnAwake) Refresh();
}

void LocalizationText::Refresh() {
    Label& label = *GetComponent<Label>();
    const LocalizationFontAsset& fonts = LocalizationFontAsset::Get();
    // Numbers take only their font: the label keeps its text, and `fontInfos` is not applied.
    if (type == Type::kNumberOnly) {
        label.style.font = fonts.numberFont;
        return;
    }
    if (!Trimmed(key).empty()) label.text = Phrase(key);
    if (useLocalizationFont)
        label.style.font = Device::Language() == SystemLanguage::Korean ? fonts.koreanFont : fonts.englishFont;
    if (dynamicFontInfo) ApplyFontInfo(label.style);
}

const LocalizationText::FontInfo* LocalizationText::FontInfoOf(SystemLanguage language) const {
    for (const FontInfo& info : fontInfos)
        if (info.language == language) return &info;
    return nullptr;
}

void LocalizationText::ApplyFontInfo(TextStyle& style) const {
    const auto& assistant = LocalizationAssistant::main;
    const FontInfo* info = assistant ? FontInfoOf(assistant->current_language) : nullptr;
    // English stands in when there is no assistant or the language has no entry; without an
    // English entry the label's own size and spacing remain.
    if (!info) info = FontInfoOf(SystemLanguage::English);
    if (!info) return;
    style.fontSize = static_cast<float>(info->fontSize);
    style.lineSpacing = info->lineSpacing;
}
