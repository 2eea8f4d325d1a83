#include "app/types/types.h"
#include "shell/localization/dina_label.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localization_assistant.h"
#include "shell/localization/localization_image.h"
#include "shell/localization/localization_text.h"
#include "shell/pages/button_aids.h"
#include "shell/pages/hole_rect_image.h"
#include "shell/pages/panel.h"
#include "shell/pages/popup.h"
#include "shell/pages/screen_fit.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"
#include "shell/profile/profile_assistant.h"

void ListShellTypes(ComponentTypes& types) {
    types.Add<AdaptiveResolution>();
    types.Add<AndroidBackButton>();
    types.Add<BaseBlurBackgroundPopup>();
    types.Add<BasePopup>();
    types.Add<CPanel>();
    types.Add<DynamicScaleUI>();
    types.Add<HoleRectImage>();
    types.Add<KeyAppearPopup>();
    types.Add<LanguageSelector>();
    types.Add<LocalizationAssistant>();
    types.Add<LocalizationImage>();
    types.Add<LocalizationText>();
    types.Add<Player>();
    types.Add<ProfileAssistant>();
    types.Add<ScaleUI>();
    types.Add<TouchMask>();
    types.Add<UIAnimationIssue>();
    types.Add<UIAssistant>();
    types.Add<DinaLabel>();
}
