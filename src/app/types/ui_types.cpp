/*
 * Registers the engine's interface components, from buttons and layouts to scrolling lists, so
 * that data may name them. A new class needs its header included here as well as an Add line in
 * the list below.
 */
#include "app/types/types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

void ListUiTypes(ComponentTypes& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<ColumnLayout>();
    types.Add<FitContent>();
    types.Add<GridLayout>();
    types.Add<HitArea>();
    types.Add<Image>();
    types.Add<Label>();
    types.Add<Mask>();
    types.Add<Rect>();
    types.Add<RecyclingList>();
    types.Add<RowLayout>();
    types.Add<ScrollBar>();
    types.Add<ScrollView>();
    types.Add<Slider>();
    types.Add<TextField>();
    types.Add<Toggle>();
}
