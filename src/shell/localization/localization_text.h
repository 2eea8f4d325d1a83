/*
 * Declares the shared font settings and the component that applies them to one label. A key set
 * through `SetKey` is only stored, so a caller follows it with `Refresh` to change what is shown.
 */
#pragma once

#include "core/localized.h"
#include "engine/device/device.h"
#include "engine/draw/text/text_style.h"
#include "engine/scene/component.h"

/// The fonts for phrases and numbers: data/settings/fonts.xml.
struct LocalizationFontAsset {
    static const LocalizationFontAsset& Get();
    void Fields(FieldList& fields);

    SystemLanguage defaultLanguage = SystemLanguage::English;
    Font englishFont = Font::ExtraBold;
    Font koreanFont = Font::ExtraBold;
    Font numberFont = Font::ExtraBold;
};

/// Gives the label on its object a phrase, and a font that suits the language.
class LocalizationText final : public Component, public ILocalized {
public:
    enum class Type { kText, kNumberOnly };

    // Size and spacing for one language, used only while `dynamicFontInfo` is on.
    struct FontInfo {
        void Fields(FieldList& fields);

        SystemLanguage language = SystemLanguage::English;
        int fontSize = 0;
        float lineSpacing = 1;
    };

    void Fields(FieldList& fields) override;
    std::vector<std::string> RequriedLocalizationKeys() const override;

    /// Shows at the next `Refresh`.
    void SetKey(std::string next) { key = std::move(next); }
    void Refresh();

private:
    void OnCreate() override;
    const FontInfo* FontInfoOf(SystemLanguage language) const;
    void ApplyFontInfo(TextStyle& style) const;

    Type type = Type::kText;
    // When blank, the label keeps the text it already has.
    std::string key;
    // When false, the label stays untouched until something calls `Refresh`.
    bool refreshOnAwake = true;
    bool useLocalizationFont = true;
    bool dynamicFontInfo = false;
    std::vector<FontInfo> fontInfos;
};

// The names stand in the order of the enumerators.
constexpr std::string_view EnumNames(LocalizationText::Type) {
    return "kText kNumberOnly";
}
