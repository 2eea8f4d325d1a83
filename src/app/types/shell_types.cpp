/*
 * Enters the frame around the levels: the scenes from the logo to the map, popups and pages,
 * languages, the profile, settings and small display helpers. The list must be in the engine's
 * hands before the first scene opens. main sees to that by passing ListComponentTypes to
 * Application and calling StartGame only afterwards. What happens inside a level is left to the
 * level screen's and the rules' lists.
 */
#include "app/types/types.h"
#include "services/debug/debug_panel.h"
#include "shell/app/app_manager.h"
#include "shell/app/logo_scene.h"
#include "shell/conditions/reference.h"
#include "shell/display/display_components.h"
#include "shell/display/question.h"
#include "shell/flow/flow_buttons.h"
#include "shell/flow/game_controller.h"
#include "shell/localization/dina_label.h"
#include "shell/localization/language_selector.h"
#include "shell/localization/localization_assistant.h"
#include "shell/localization/localization_image.h"
#include "shell/localization/localization_text.h"
#include "shell/map/home_scene.h"
#include "shell/map/level_map.h"
#include "shell/map/main_scene.h"
#include "shell/pages/banner_room.h"
#include "shell/pages/button_aids.h"
#include "shell/pages/hole_rect_image.h"
#include "shell/pages/panel.h"
#include "shell/pages/popup.h"
#include "shell/pages/popup_room.h"
#include "shell/pages/screen_fit.h"
#include "shell/pages/short_screen_fit.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/player.h"
#include "shell/profile/profile_assistant.h"
#include "shell/settings/session_recoder.h"
#include "shell/settings/setting_popup.h"
#include "shell/settings/toggle_button.h"

void ListShellTypes(ComponentTypes& types) {
    types.Add<AdaptiveResolution>();
    types.Add<AndroidBackButton>();
    types.Add<BannerRoom>();
    types.Add<ClearOfCounters>();
    types.Add<KeepInSight>();
    types.Add<PopupRoom>();
    types.Add<BaseBlurBackgroundPopup>();
    // Entered in its own right, like BaseBlurBackgroundPopup above, although other popups have
    // lines too.
    types.Add<BasePopup>();
    types.Add<CPanel>();
    types.Add<DynamicScaleUI>();
    types.Add<HoleRectImage>();
    types.Add<KeyAppearPopup>();
    types.Add<LanguageSelector>();
    // Phrases are read by the static Parse, which takes the text and a file name and reports bad
    // phrases by throwing DataError. The component itself is not needed for that.
    types.Add<LocalizationAssistant>();
    types.Add<LocalizationImage>();
    types.Add<LocalizationText>();
    types.Add<Player>();
    // The profile's data is a CurrentUser, read from XML and written back by its own functions. It
    // is not a component and so does not appear beside this line.
    types.Add<ProfileAssistant>();
    types.Add<ScaleUI>();
    types.Add<ShortScreenFit>();
    types.Add<TouchMask>();
    types.Add<UIAnimationIssue>();
    types.Add<UIAssistant>();
    types.Add<DinaLabel>();

    // The road from the logo through the map into the levels.
    types.Add<AppManager>();
    // Its header is in the services folder, but this is its one entry; ListServicesTypes does not
    // add it.
    types.Add<DebugPanel>();
    types.Add<GameController>();
    types.Add<HomeScene>();
    types.Add<LevelHorizontalContainer>();
    types.Add<LevelMap>();
    types.Add<LevelMapItem>();
    // StartGame loads the scene called Logo before any other, so a fault in this part of the list
    // would show at once on starting.
    types.Add<LogoScene>();
    types.Add<MainScene>();
    types.Add<ScrollBarComponent>();
    // The spelling is that of the class, so a search for this type must use it as it stands.
    types.Add<SessionRecoder>();
    types.Add<SettingPopup>();
    types.Add<ShowPageButton>();
    types.Add<SliderValueFromMemory>();
    types.Add<ToggleButton>();

    // Conditions and small display components that data puts on objects.
    types.Add<HSVSprite>();
    types.Add<ItemMask>();
    types.Add<LevelThemeImage>();
    // The image and its colour are handled by two types, LevelThemeImage and this one, each
    // needing its own line.
    types.Add<LevelThemeImageColor>();
    types.Add<Question>();
    types.Add<SetRandomSprite>();
    types.Add<SetSortingLayer>();
    types.Add<StarImageActivator>();
    types.Add<UIGradient>();
    types.Add<UIOutline2>();
}
