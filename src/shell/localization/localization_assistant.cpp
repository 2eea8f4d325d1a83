#include "shell/localization/localization_assistant.h"

#include "core/utils/collections.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/resources.h"
#include "engine/prefs/prefs.h"

void LocalizationAssistant::Fields(FieldList& fields) {
    fields("languages", languages)("default_language", default_language);
}

// Before anything in the scene is created, since labels ask for their phrases then.
void LocalizationAssistant::OnConstruct() {
    SceneSingleton::OnConstruct();
    LearnLanguage(Utils::Has(languages, SystemLanguage::English) ? SystemLanguage::English : default_language);
}

const std::string& LocalizationAssistant::Item(const std::string& key) {
    const auto [phrase, isNew] = phrases.try_emplace(key, key);
    // A player would read the key itself; said once, since from now on the key is its own phrase.
    if (isNew) Log::Error("The phrase \"{}\" is missing from the {} phrases", key, EnumName(current_language));
    return phrase->second;
}

void LocalizationAssistant::SetItem(const std::string& key, std::string text) {
    phrases[key] = std::move(text);
}

void LocalizationAssistant::LearnLanguage(SystemLanguage language) {
    current_language = language;
    Prefs::SetString("Language", EnumName(language));
    phrases = Load(language);
}

LocalizationAssistant::Phrases LocalizationAssistant::Load(SystemLanguage language) {
    const std::string name = EnumName(language);
    const std::string text = Resources::Text("Languages/" + name).value_or("");
    if (Trimmed(text).empty()) return {};
    return Parse(text, "languages/" + name + ".xml");
}

LocalizationAssistant::Phrases LocalizationAssistant::Parse(std::string_view text, const std::string& place) {
    Phrases loaded;
    for (const DataNode& node : DataNode::Parse(text, place).children) {
        if (node.name != "phrase") continue;
        // The key and the text go by their places, whatever the attributes are called.
        if (node.attributes.size() >= 2)
            loaded[node.attributes[0].value] = node.attributes[1].value;
        else
            Log::Error("{}", DataError(node.place, "A phrase needs a key and a text").what());
    }
    return loaded;
}

std::string Phrase(const std::string& key) {
    return LocalizationAssistant::main ? LocalizationAssistant::main->Item(key) : key;
}
