/*
 * Scrolls lists with drags, flings, the wheel and the scroll bar, and checks where they come to
 * rest. Most tests use a ListScreen, whose RecyclingList shows 500 rows with a few row objects;
 * the last one uses a plain ScrollView around a grid. The offset is 0 at the start of the list and
 * grows as the content is dragged upward. Since motion goes on after a release, tests let
 * simulated time run before they read where it ended.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "support/ui_screen.h"

namespace {

/// A row that is one big button and takes its index for its name.
class NumberedRow final : public Component, public IScrollCell {
public:
    // The name changes with the index, so a test can find row 259 by name whichever object shows
    // it at the moment.
    void ScrollCellIndex(int index) override { Owner().name = std::to_string(index); }
};

/// A view 1000 high of 500 rows of 100.
struct ListScreen : UiScreen {
    explicit ListScreen(const std::string& fields = "")
        : UiScreen(R"(<object name="Row" active="false"><Rect size="800 100"/><Button/></object>
              <object name="List"><Rect size="1000"/><Mask/>
                <RecyclingList content="Content" rowTemplate="../Row" rowCount="500" rowHeight="100" scrollBar="Bar" )" +
                   fields + R"(/>
                <object name="Content"><Rect anchor="fill-top"/></object>
                <object name="Bar" template="KitScrollBar"/></object>)"),
          list(Get<RecyclingList>("List")) {
        (*this)["Row"].AddComponent<NumberedRow>();
        // The rows are made from the template, so NumberedRow has to be on it before this call, or
        // they would not take their names.
        list.RefillCells();
    }

    /// Drags upward by that much in ten frames, and holds.
    void Pull(float distance) {
        Press({0, 0});
        // The way is split into ten moves so that the list sees a drag with a speed. The pointer
        // stays down at the end, and the caller decides whether to pause before letting go.
        for (int step = 1; step <= 10; ++step) MoveTo({0, distance * static_cast<float>(step) / 10});
    }

    RecyclingList& list;
};

}  // namespace

TEST(RecyclingList, ShowsAnyRowWithAHandfulOfObjects) {
    // Ten rows fill the view, so starting at 250 puts 259 at the bottom. A first row past the end
    // is held back until 499 is the last one shown. Counted from the bottom, row 40 stands 30
    // above the lower edge at -500, which gives -470.
    const struct {
        std::string fields;
        int firstRow;
        const char* row;
        const char* edges;
    } cases[] = {
        {"", 0, "0", "-400 400 400 500"},
        {"", 250, "259", "-400 -500 400 -400"},
        {"", 9999, "499", "-400 -500 400 -400"},
        {R"(fromBottom="true" startPadding="30")", 40, "40", "-400 -470 400 -370"},
    };
    for (const auto& [fields, firstRow, row, edges] : cases) {
        ListScreen screen(fields);
        screen.list.RefillCells(firstRow);
        EXPECT_EQ(screen.Edges(row), edges) << firstRow;
        EXPECT_TRUE(screen[row].ActiveInTree());
        // Ten rows are in view and the rest are spares; the bound holds however far down the list
        // is.
        EXPECT_LE(screen["Content"].ChildCount(), 13);
    }
}

TEST(ScrollView, TakesADragFromAButtonButLeavesItATap) {
    ListScreen screen;
    int clicks = 0;
    // The handlers sit on the row objects, which exist because the constructor has already filled
    // the list.
    for (const auto& button : screen["Content"].GetComponentsInChildren<Button>())
        button->onClick.Add([&] { ++clicks; });

    screen.Tap({0, 50});
    EXPECT_EQ(clicks, 1);

    screen.Pull(400);
    EXPECT_NEAR(screen.list.Offset(), 400, 1);
    screen.Release();
    screen.Frames(2);
    // The list is still coasting here, so this press only stops it and must not reach the button
    // under it.
    screen.Tap({0, 50});
    EXPECT_EQ(clicks, 1) << "neither the drag nor the tap that stops the list is a click";
    const float stoppedAt = screen.list.Offset();
    screen.Run(1);
    EXPECT_EQ(screen.list.Offset(), stoppedAt);
}

TEST(ScrollView, CoastsAfterAFlingButNotAfterAPause) {
    for (const float pause : {0.0f, 0.5f}) {
        ListScreen screen;
        screen.Pull(400);
        screen.Run(pause);
        screen.Release();
        screen.Run(5);
        // With no pause the speed of the drag carries the list past twice the 400 it was pulled;
        // half a second of holding still uses that speed up.
        EXPECT_EQ(screen.list.Offset() > 800, pause == 0) << screen.list.Offset();
    }
}

TEST(ScrollView, SpringsBackToItsEndAtAnyFrameRate) {
    for (const float fps : {20.0f, 144.0f}) {
        ListScreen screen;
        screen.frameTime = 1 / fps;
        screen.Pull(-900);
        // Past its start the list gives way only in part: a pull of 900 moves it by less than 400.
        EXPECT_LT(screen.list.Offset(), -100);
        EXPECT_GT(screen.list.Offset(), -400);
        screen.Release();
        screen.Run(1.5f);
        EXPECT_EQ(screen.list.Offset(), 0);
    }
}

TEST(ScrollView, FollowsTheWheelAndItsBar) {
    ListScreen screen;
    screen.MoveTo({0, 0});
    Input::QueueWheel(-2);
    screen.Run(1);
    // Two notches move 640, so one notch is worth 320. Fifty notches back would go far beyond the
    // start, and the list stops at 0.
    EXPECT_NEAR(screen.list.Offset(), 640, 0.5f);
    Input::QueueWheel(50);
    screen.Run(1);
    EXPECT_NEAR(screen.list.Offset(), 0, 0.5f);

    screen.Press({456, 400});
    // The pointer goes well below the bar, and both the list and its handle stop at their ends.
    screen.MoveTo({456, -900});
    EXPECT_EQ(screen.list.Offset(), screen.list.MaxOffset());
    EXPECT_EQ(screen.Edges("Handle"), "436 -476 476 -316");
}

TEST(ScrollView, ShowsWholeRowsOfAGridThatFillsItWheneverItRests) {
    // Twelve cells of 300 x 400 in three columns, in a view 1000 high: they shrink alike until three rows fill it.
    std::string cells;
    for (int i = 0; i < 12; ++i)
        cells += R"(<object name="C)" + std::to_string(i) + R"("><Rect size="300 400"/></object>)";
    UiScreen screen(R"(<object name="List"><Rect size="1000"/><Mask/><ScrollView content="Content" snapToRows="true"/>
        <object name="Content"><Rect anchor="fill-top"/><FitContent width="false"/>
          <GridLayout columns="3" spacing="30 20" padding="20" wholeRowsIn=".."/>)" +
                    cells + "</object></object>");
    screen.Frames(2);
    auto& list = screen.Get<ScrollView>("List");
    const float pitch = screen.Get<GridLayout>("Content").RowPitch();
    // Three rows, the two gaps of 20 between them and the padding of 20 at both ends fill 1000. A
    // pitch holds a row and one gap, so it comes to 980 / 3, about 326.7, instead of the 420 of
    // cells at full size.
    EXPECT_NEAR(3 * pitch - 20 + 2 * 20, 1000, 0.01f);
    EXPECT_NEAR(screen["C0"].WorldScale().y, screen["C11"].WorldScale().y, 1e-4f);
    EXPECT_NEAR(list.MaxOffset(), pitch, 0.5f) << "one row more than the view holds";

    // Let go halfway between rows, still or flung: it settles on a row.
    for (const float pause : {0.5f, 0.0f}) {
        list.ScrollTo(0);
        screen.Press({0, 0});
        // The drag covers 0.6 of a pitch, so the nearer row is the next one. That is also the end
        // of the list, so a fling cannot carry it further.
        for (int step = 1; step <= 10; ++step) screen.MoveTo({0, pitch * 0.6f * static_cast<float>(step) / 10});
        screen.Run(pause);
        screen.Release();
        screen.Run(3);
        EXPECT_NEAR(list.Offset(), pitch, 0.5f) << pause;
    }
}
