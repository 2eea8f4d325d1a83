/*
 * Draws the road of levels and turns clicks into level starts. `Initialize` works out how many
 * buttons fit a row and gives the list its row count; each row that comes into view then fills
 * itself by index, reading capacity and spacing back through `LevelMap::Instance`. The layout must
 * therefore be set before any refill or scroll. Progress, stars and goal pictures are looked up at
 * each fill, so a stop shows the state of its last fill.
 */
#include "shell/map/level_map.h"

#include <cmath>

#include "board/level/level_manager.h"
#include "core/audio/sound_manager.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/draw/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "services/analytics/analytics_manager.h"
#include "shell/flow/game_controller.h"
#include "shell/profile/current_user.h"
#include "shell/profile/player.h"

namespace {

constexpr float scrollBarRests = 5;  // seconds after a drag before the bar fades
constexpr int rowsBeforeScrolling = 3;

int LatestLevel() {
    return Player::Instance ? Player::Instance->GetLatestLevelNumber() : 0;
}

int StarsOf(int level) {
    const auto& sessions = CurrentUser::main->sessions;
    // A session that is not complete gives no stars, whatever its best score.
    if (!sessions.contains(level) || !sessions.at(level).complete()) return 0;
    const auto& catalogue = LevelManager::Instance;
    // A level won in an older catalogue may lie beyond this one: it shows no stars rather than fail.
    if (!catalogue || !catalogue->IsReady() || !catalogue->Exist(level)) return 0;
    return catalogue->GetStarCount(level, sessions.at(level).bestScore);
}

Picture GoalPicture(int level) {
    const auto& catalogue = LevelManager::Instance;
    if (!catalogue || !catalogue->IsReady() || catalogue->Count() == 0) {
        Log::Warning("Get goal's mini icon - Failed [{}]", level);
        return {};
    }
    // A number outside the catalogue borrows the icon of level 1. The empty picture returned above
    // makes `LevelMapItem::Initialize` hide the goal image instead.
    return catalogue->GetMiniGoalIcon(catalogue->Exist(level) ? level : 1);
}

// With 7 as the latest level, 1 to 7 are Normal, 8 is On and 9 upwards are Off.
LevelMapItem::Status StatusOf(int level) {
    const int latest = LatestLevel();
    if (level <= latest) return LevelMapItem::Status::Normal;
    return level == latest + 1 ? LevelMapItem::Status::On : LevelMapItem::Status::Off;
}

}  // namespace

void LevelMap::Fields(FieldList& fields) {
    fields("LMI_WIDTH", LMI_WIDTH)("DEFAULT_CONTAINER_SPACING", DEFAULT_CONTAINER_SPACING);
    fields("list", list)("scrollBar", scrollBar);
}

void LevelMap::OnEnable() {
    Instance = this;
    if (!list) return;
    list->onBeginDrag.Add(*this, &LevelMap::OnBeginDrag);
    // The handle is kept so that a new drag can stop the countdown; otherwise the bar could fade
    // in the middle of that drag.
    list->onEndDrag.Add(*this, [this] { hidingBar = StartRoutine(HideScrollBarLater()); });
    ShowScrollBar(false);
}

void LevelMap::OnDisable() {
    if (!list) return;
    // Undoes `OnEnable`, so that enabling the map again does not leave two listeners for one drag.
    list->onBeginDrag.Remove(*this);
    list->onEndDrag.Remove(*this);
}

LevelMap::Layout LevelMap::Arrange(float contentWidth) const {
    const float width = contentWidth - sideRoom;
    Layout arranged;
    // A row of n buttons needs n * 214 + (n - 1) * 12 units, hence one spacing is added to the
    // width before dividing. A content width of 1080 leaves 884, and 896 / 226 rounds down to 3
    // buttons.
    arranged.capacity = std::max(1, static_cast<int>((width + static_cast<float>(DEFAULT_CONTAINER_SPACING)) /
                                                     static_cast<float>(LMI_WIDTH + DEFAULT_CONTAINER_SPACING)));
    // With 3 buttons a row this gives 333 + 3 = 336 rows, two more than the 334 that hold levels.
    arranged.count = TOTAL_LEVEL / arranged.capacity + 3;
    // The width left over is shared among the gaps: (884 - 642) / 2 = 121. A single button has no
    // gap, and the division would be by zero.
    if (arranged.capacity > 1)
        arranged.space =
            (width - static_cast<float>(arranged.capacity * LMI_WIDTH)) / static_cast<float>(arranged.capacity - 1);
    return arranged;
}

void LevelMap::Initialize() {
    Instance = this;  // the page may lay out its map before the map's own activation
    layout = Arrange(list->content->Size().x);
    list->rowCount = layout.count;
    Refill(0);
}

void LevelMap::ScrollToLastestLevel() const {
    const int latest = LatestLevel() > TOTAL_LEVEL ? TOTAL_LEVEL - 1 : LatestLevel();
    // Levels count from 1 and rows from 0, so this is the row of the next level: with 3 a row and
    // level 6 won, 6 / 3 = 2, which holds levels 7 to 9.
    const int row = latest / layout.capacity;
    // Rows 0 to 3 are shown from the foot of the road; from row 4 on, the list starts at the row
    // itself.
    Refill(row > rowsBeforeScrolling ? row : 0);
    // A short view, as a tablet's is, may not reach the next stop's row from the foot of the road: that row is brought
    // to the middle then.
    const float rowStart = list->startPadding + static_cast<float>(row) * list->rowHeight;
    const float spare = list->rowHeight / 4;
    // With rows of 200, no padding, a view of 700 and offset 0, row 3 needs 600 + 200 + 50 = 850,
    // so the list scrolls to 600 - 250 = 350 and the row's middle lies at the view's middle, 700.
    if (rowStart + list->rowHeight + spare > list->Offset() + list->ViewHeight())
        list->ScrollTo(rowStart + (list->rowHeight - list->startPadding - list->ViewHeight()) / 2);
}

void LevelMap::Refill(int firstRow) const {
    list->RefillCells(firstRow);
}

void LevelMap::ItemClicked(int level) {
    // Levels already won may be replayed, and the one after them is open. The map has a stop for
    // numbers that the catalogue may lack, so existence is checked too.
    if (!LevelManager::Instance->Exist(level) || level > LatestLevel() + 1) return;
    GameController::Instance()->StartLevel(level);
    AnalyticsManager::LogButtonClickEvent("Main_LevelMap_Item", level);
}

void LevelMap::OnBeginDrag() {
    hidingBar.Stop();
    ShowScrollBar(true);
}

Routine LevelMap::HideScrollBarLater() {
    co_await Seconds(scrollBarRests);
    // A finger still on the bar keeps it shown after the rest time has passed.
    co_await While([this] { return scrollBar && scrollBar->IsPointerDown; });
    ShowScrollBar(false);
}

void LevelMap::ShowScrollBar(bool shown) const {
    if (!scrollBar) return;
    if (const auto group = scrollBar->GetComponent<CanvasGroup>()) {
        group->opacity = shown ? 1 : 0;
        // Switched together with the opacity, so that an unseen bar does not respond to touch.
        group->interactable = shown;
    }
}

void LevelHorizontalContainer::Fields(FieldList& fields) {
    fields("itemTemplate", itemTemplate)("layout", layout)("land", land)("lands", lands)("rowsPerLand", rowsPerLand);
}

void LevelHorizontalContainer::ScrollCellIndex(int index) {
    const LevelMap& map = *LevelMap::Instance;
    const int capacity = map.ContainerCapacity();
    layout->spacing = map.ContainerSpace();
    // Buttons are reused each time the row gets another index; only the shortfall is created, and
    // those beyond the capacity are hidden below.
    while (std::ssize(elements) < capacity) {
        const Ref<LevelMapItem> item = Instantiate(*itemTemplate, Ref(&layout->Owner()));
        item->Owner().SetLocalScale(1);
        elements.push_back(item);
    }

    for (int i = 0; i < std::ssize(elements); ++i) {
        SceneObject& button = elements[i]->Owner();
        // With 3 a row, row 1 holds levels 4, 5 and 6, placed as 6, 5, 4. Row 333 begins at 1000,
        // so its other two buttons are hidden.
        const int level = capacity * index + i + 1;
        button.name = std::to_string(level);
        const bool shown = i < capacity && level <= LevelMap::TOTAL_LEVEL;
        button.SetActive(shown);
        // The road winds through the rows, so every other row is read from the right.
        if (i < capacity) button.SetSiblingIndex(index % 2 == 0 ? i : capacity - 1 - i);
        if (shown) elements[i]->Initialize(level, StarsOf(level), StatusOf(level), GoalPicture(level), {});
    }

    // Each row shows its own slice of the land it crosses, so that a few rows together draw the whole land.
    if (land && !lands.empty() && rowsPerLand > 0) {
        // The pictures repeat once the rows have passed the last one.
        land->picture = lands[static_cast<std::size_t>(index / rowsPerLand) % lands.size()];
        const float rowHeight = Rect::Of(Owner()).Size().y;
        const auto slice = static_cast<float>(index % rowsPerLand);
        // With 4 rows a land, slices 0 to 3 shift the picture by 1.5, 0.5, -0.5 and -1.5 row
        // heights, which lines up one picture across the four rows.
        land->Owner().SetLocalPosition({0, rowHeight * (static_cast<float>(rowsPerLand - 1) / 2 - slice)});
    }
}

void LevelMapItem::Fields(FieldList& fields) {
    fields("normalSprite", normalSprite)("offSprite", offSprite)("onSprite", onSprite)("useLevelText", useLevelText);
    fields("indexPlaceholder", indexPlaceholder)("goalImage", goalImage)("stars", stars)("stageImage", stageImage);
    fields("dungeonParticle", dungeonParticle)("specialGift", specialGift);
}

void LevelMapItem::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add(*this, &LevelMapItem::BtnClickedEvent);
}

// Runs again whenever the row is refilled, so it sets both the shown and the hidden case of each
// part; otherwise a stop would keep traces of its former level.
void LevelMapItem::Initialize(int number, int starCount, Status status, Picture goalSprite,
                              std::function<void(LevelMapItem&)> clicked) {
    Number = number;
    if (specialGift) specialGift->SetActive(Player::IsExistSpecialGift(number));
    if (useLevelText && indexPlaceholder) indexPlaceholder->text = std::to_string(number);
    if (goalImage) {
        goalImage->picture = std::move(goalSprite);
        goalImage->Owner().SetActive(static_cast<bool>(goalImage->picture));
    }
    SetStatus(status);
    SetStars(starCount);
    onClicked = std::move(clicked);
}

void LevelMapItem::SetStatus(Status status) {
    const bool isCurrent = status == Status::On;
    stageImage->picture = isCurrent ? onSprite : status == Status::Off ? offSprite : normalSprite;
    if (!dungeonParticle) return;
    dungeonParticle->SetActive(isCurrent);
    for (const auto& particles : dungeonParticle->GetComponentsInChildren<Particles>()) {
        if (isCurrent)
            particles->Play();
        else
            particles->Stop();
    }
}

void LevelMapItem::SetStars(int count) {
    // A count of 2 among three stars lights the first two; empty slots are skipped.
    for (int k = 0; k < std::ssize(stars); ++k)
        if (stars[k]) stars[k]->SetActive(k < count);
}

void LevelMapItem::BtnClickedEvent() {
    if (const auto sounds = ostrel::SoundManager::Instance) sounds->ShotSFX("UIButton");
    // Rows of the map pass no callback, so their clicks take effect through the map alone.
    if (onClicked) onClicked(*this);
    if (LevelMap::Instance) LevelMap::Instance->ItemClicked(Number);
}

void ScrollBarComponent::OnPointerDown(const PointerEvent& event) {
    // `HideScrollBarLater` waits on this flag, which lifting the finger or leaving the bar clears.
    IsPointerDown = true;
    ScrollBar::OnPointerDown(event);
}
