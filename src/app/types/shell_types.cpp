#include "app/types/types.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localization_assistant.h"
#include "shell/localization/localization_image.h"
#include "shell/localization/localization_text.h"
#include "shell/profile/player.h"
#include "shell/profile/profile_assistant.h"

void ListShellTypes(ComponentTypes& types) {
    types.Add<LanguageSelector>();
    types.Add<LocalizationAssistant>();
    types.Add<LocalizationImage>();
    types.Add<LocalizationText>();
    types.Add<Player>();
    types.Add<ProfileAssistant>();
}
