#pragma once

#include <functional>
#include <vector>

#include "engine/draw/picture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

class Image;
class Label;
class LevelMapItem;
class Particles;
class RowLayout;

/// The map of levels: rows of level buttons from level 1 at the foot, which the player climbs. Only the rows in sight
/// exist; each is filled by its index when it comes into view.
class LevelMap final : public Component {
public:
    static inline Ref<LevelMap> Instance;
    static constexpr int TOTAL_LEVEL = 1000;

    struct Layout {
        int capacity = 1;  ///< Buttons a row.
        int count = 0;     ///< Rows.
        float space = 0;   ///< Between two buttons.
    };

    void Fields(FieldList& fields) override;

    /// The rows for a list of that width. However narrow, a row holds a button.
    Layout Arrange(float contentWidth) const;

    /// Lays out the rows for the width of the list and fills them from the first.
    void Initialize();
    /// Brings the next level to play into sight.
    void ScrollToLastestLevel() const;
    void Refill(int firstRow = 0) const;
    /// Starts a level that is open to the player; a locked one does nothing.
    void ItemClicked(int level);

    int ContainerCapacity() const { return layout.capacity; }
    float ContainerSpace() const { return layout.space; }

    int LMI_WIDTH = 214;
    int DEFAULT_CONTAINER_SPACING = 12;
    Ref<RecyclingList> list;
    Ref<class ScrollBarComponent> scrollBar;

private:
    /// Room kept free on either side of the rows, in canvas units.
    static constexpr float sideRoom = 196;

    void OnEnable() override;
    void OnDisable() override;

    void OnBeginDrag();
    Routine HideScrollBarLater();
    void ShowScrollBar(bool shown) const;

    Layout layout;
    RoutineHandle hidingBar;
};

/// One row of the map.
class LevelHorizontalContainer final : public Component, public IScrollCell {
public:
    void Fields(FieldList& fields) override;
    void ScrollCellIndex(int index) override;

    Ref<LevelMapItem> itemTemplate;
    std::vector<Ref<LevelMapItem>> elements;
    Ref<RowLayout> layout;
    /// Lands that the rows pass through, a stretch of `rowsPerLand` rows each.
    Ref<Image> land;
    std::vector<Picture> lands;
    int rowsPerLand = 4;
};

/// A level's stop on the map.
class LevelMapItem final : public Component {
public:
    enum class Status { Normal = 0, Off = 1, On = 2 };

    void Fields(FieldList& fields) override;

    void Initialize(int number, int starCount, Status status, Picture goalSprite,
                    std::function<void(LevelMapItem&)> clicked);
    void SetStatus(Status status);
    void SetStars(int count);
    void BtnClickedEvent();

    Picture normalSprite;
    Picture offSprite;
    Picture onSprite;
    bool useLevelText = true;
    Ref<Label> indexPlaceholder;
    Ref<Image> goalImage;
    std::vector<Ref<SceneObject>> stars;
    Ref<Image> stageImage;
    Ref<SceneObject> dungeonParticle;
    Ref<SceneObject> specialGift;
    int Number = 0;
    std::function<void(LevelMapItem&)> onClicked;

private:
    void OnCreate() override;
};

/// A scroll bar that knows while a finger is on it.
class ScrollBarComponent final : public ScrollBar {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override { IsPointerDown = false; }
    void OnPointerExit() override { IsPointerDown = false; }

    bool IsPointerDown = false;
};
