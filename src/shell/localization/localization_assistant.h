#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons.h"
#include "engine/device/device.h"

/// Holds the phrases of the language in use, from data/languages.
class LocalizationAssistant final : public SceneSingleton<LocalizationAssistant> {
public:
    using Phrases = std::map<std::string, std::string>;

    void Fields(FieldList& fields) override;

    /// A key without a phrase becomes its own phrase, so that it shows on the screen, and is logged as an error once:
    /// every playtest run fails on a phrase that a player would read as its key.
    const std::string& Item(const std::string& key);
    void SetItem(const std::string& key, std::string text);

    /// Labels that are already shown keep their text.
    void LearnLanguage(SystemLanguage language);

    /// Empty when the language has no file. A phrase that lacks its key or its text is logged and left out.
    static Phrases Load(SystemLanguage language);
    /// The phrases of a language file's text; `place` names the file in messages. Throws for text that does not read.
    static Phrases Parse(std::string_view text, const std::string& place);

    std::vector<SystemLanguage> languages;                      ///< Those on offer.
    SystemLanguage default_language = SystemLanguage::English;  ///< For when English is not.
    SystemLanguage current_language = SystemLanguage::English;

private:
    void OnConstruct() override;

    Phrases phrases;
};

/// The phrase of a key; the key itself where there is no assistant.
std::string Phrase(const std::string& key);
