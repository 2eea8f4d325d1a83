/*
 * Lays out text and checks the marks read from markup, the line breaks, the font size after
 * shrinking and the place of the drawn letters. Set gives a finished layout for size and line
 * checks, Ink goes on to build geometry and returns its bounds, and Spelt flattens marks into a
 * string that a table can hold.
 */
#include <gtest/gtest.h>

#include "engine/draw/geometry.h"
#include "engine/draw/text/markup.h"
#include "support/test_app.h"

namespace {

// A zero in `room` leaves that direction unlimited, so the default gives the text's natural size.
TextLayout Set(std::string_view text, const TextStyle& style = {}, Vec2 room = Vec2(0)) {
    TextLayout layout;
    layout.Set(text, style, room);
    return layout;
}

Box Ink(std::string_view text, const TextStyle& style, const Box& box) {
    Geometry geometry;
    Set(text, style, box.Size()).Build(geometry, box, {});
    return geometry.Bounds();
}

/// An inline picture is "@", a coloured letter is followed by "*" and a resized one by its size.
std::string Spelt(std::string_view text, const TextStyle& style) {
    // With a style size of 50, "a" read at size 110 is spelt "a110", while one at 50 stays "a".
    // Letters from 128 up appear as their code number, so "é€" becomes 233 and 8364 run together.
    std::string spelt;
    for (const TextLayout::Mark& mark : ReadMarks(text, style)) {
        spelt += mark.picture ? "@" : mark.letter < 128 ? std::string(1, mark.letter) : std::to_string(mark.letter);
        if (mark.colored) spelt += "*";
        if (mark.size != style.fontSize) spelt += std::to_string(RoundToInt(mark.size));
    }
    return spelt;
}

TEST(Text, MarkupIsReadAndAllElseIsShown) {
    TestApp app;
    TextStyle style{.fontSize = 50, .glyphs = {Picture::Named("icons/coin")}};
    // Sizes nest: 60% of 50 is 30, the inner 20 replaces it, and closing the inner tag returns to
    // 30. Tags left open last to the end of the text. A picture number beyond the one glyph, a
    // size that is no number, a stray closing tag and an unknown tag all stay as plain text. A
    // broken byte sequence becomes one question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"x<size=110>a</size>b", "xa110b"},
        {"<size=60%>a<size=20>b</size>c", "a30b20c30"},
        {"<color=red>a</color>b<color=#00ff0080>c", "a*bc*"},
        {"<sprite=0><sprite name=\"coin\"><sprite name=\"icons/star\">", "@@@"},
        {"<sprite=1><size=big></size><b>1<2", "<sprite=1><size=big></size><b>1<2"},
        {"é€\r", "2338364"},
        {"a\xff\xe2\x82", "a??"},
    };
    for (const auto& [text, spelt] : cases) EXPECT_EQ(Spelt(text, style), spelt);
    style.markup = false;
    EXPECT_EQ(Spelt("<size=9>a", style), "<size=9>a");
}

TEST(Text, WrapsBetweenWordsAndShrinksRatherThanOverflow) {
    TestApp app;
    const Vec2 two = Set("one two").Size();
    EXPECT_EQ(Set("one two one two", {.wrap = true}, {two.x + 9, 0}).LineCount(), 2);
    EXPECT_EQ(Set("one two", {.wrap = true}, two).FontSize(), 64);
    EXPECT_EQ(Set("one\n\ntwo").LineCount(), 3);
    // Half the width halves the default size of 64. Without wrapping, shrinking is the only way to
    // fit.
    EXPECT_FLOAT_EQ(Set("one two", {}, {two.x / 2, 0}).FontSize(), 32);
    EXPECT_EQ(Set("one two", {.shrink = false}, {two.x / 2, 0}).FontSize(), 64);

    // A single word too wide for the room is shrunk whole; it is split between letters only when
    // shrinking is off, as in the next check.
    EXPECT_EQ(Set("Congratulations", {.wrap = true}, {two.x, 0}).LineCount(), 1);
    EXPECT_EQ(Set("abc", {.wrap = true, .shrink = false}, {1, 0}).LineCount(), 3);
    const TextLayout crowded = Set("a long text that has to fit a small plate", {.wrap = true}, {300, 100});
    EXPECT_GT(crowded.LineCount(), 1);
    EXPECT_LE(crowded.Size().x, 300.1f);
    EXPECT_LE(crowded.Size().y, 100.1f);
}

TEST(Text, WrappedTextLeavesNoWordAloneOnItsLastLine) {
    TestApp app;
    // "ddd" would stand alone under three words: a word comes down to it, and the lines are as long as each other.
    const Vec2 three = Set("aaa bbb ccc").Size();
    // The extra 9 lets three words fit on a line but not four.
    const TextLayout balanced = Set("aaa bbb ccc ddd", {.wrap = true}, {three.x + 9, 0});
    EXPECT_EQ(balanced.LineCount(), 2);
    EXPECT_NEAR(balanced.Size().x, Set("aaa bbb").Size().x, 1);
    // A line of its own after a break is left as written.
    EXPECT_NEAR(Set("aaa bbb ccc\nddd", {.wrap = true}, {three.x + 9, 0}).Size().x, three.x, 1);
}

TEST(Text, CapitalsSitInTheMiddleWithTheirOutlineEvenlyAround) {
    TestApp app;
    const Box box = Box::Around({500, 200}, {400, 200});
    const Box plain = Ink("H", {}, box);
    const Box outlined = Ink("H", {.outline = 0.125f}, box);
    EXPECT_LT(Distance(plain.Centre(), box.Centre()), 1.5f);
    // The outline is a share of the font size: 0.125 · 64 = 8 on every side.
    EXPECT_LT(Distance(outlined.min, plain.min - 8.0f), 1);
    EXPECT_LT(Distance(outlined.max, plain.max + 8.0f), 1);

    const Box cornered = Ink("H", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top}, box);
    // The top right corner is `max`, as y grows upwards. The ink may keep a small margin but must
    // not leave the box.
    EXPECT_LT(Distance(cornered.max, box.max), 16);
    EXPECT_TRUE(box.Contains(cornered.max));
}

}  // namespace
