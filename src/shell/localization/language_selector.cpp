/*
 * Steps through the available languages from two optional buttons, wrapping at both ends, then has
 * the assistant load the choice and the counting labels redraw.
 */
#include "shell/localization/language_selector.h"

#include "core/utils/collections.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "shell/display/item_counter.h"
#include "shell/localization/localization_assistant.h"

void LanguageSelector::Fields(FieldList& fields) {
    fields("next", next)("previous", previous);
}

void LanguageSelector::OnCreate() {
    if (next) next->onClick.Add(*this, [this] { Select(+1); });
    if (previous) previous->onClick.Add(*this, [this] { Select(-1); });
}

void LanguageSelector::Select(int direction) {
    LocalizationAssistant& assistant = *LocalizationAssistant::main;
    const int count = static_cast<int>(assistant.languages.size());
    if (count == 0) return;
    const int index = Utils::IndexOf(assistant.languages, assistant.current_language) + (direction > 0 ? 1 : -1);
    // With three languages, stepping back from 0 gives -1 and so 2, while stepping on from 2 gives
    // 3 % 3 = 0. The early return above keeps the remainder from dividing by zero.
    assistant.LearnLanguage(assistant.languages[index < 0 ? count - 1 : index % count]);
    // The labels that spell out counts read their words from the new language too.
    ItemCounter::RefreshAll();
}
