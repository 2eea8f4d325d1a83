/*
 * Runs real levels in a headless app and lets a test act on them and compare the board. Every way
 * of starting a level ends in Begin, which starts the session, waits until it is playing and
 * settles it. Drag feeds the pointer, while Hit and Pass act on the rules directly; after any of
 * them the test calls Settle before it looks at the result.
 */
#include "support/playfield.h"

#include "core/content/content.h"
#include "core/utils/text.h"
#include "engine/data/data_node.h"
#include "engine/data/parse.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "level_compiler/level_text.h"
#include "playtest/board_view.h"
#include "rules/project.h"
#include "rules/session/level_assistant.h"
#include "rules/session/session_assistant.h"

namespace {

/// Seconds; the board ignores the pointer for a little less than this once play begins or resumes.
constexpr float inputDeafness = 0.3f;

// Not symmetrical: the wildcards count only in the wanted word. "." fits "r" but not a longer word
// that begins with it.
bool WordFits(std::string_view wanted, std::string_view found) {
    const bool isGem = found.size() == 1 && std::string_view("rgbypo").find(found) != std::string_view::npos;
    return wanted == found || wanted == "?" || (wanted == "." && isGem);
}

}  // namespace

Playfield::Playfield(HeadlessPlatform headless) : TestApp(std::move(headless)) {
    Scenes::Load("Playfield");
    Frames();
}

Playfield::Playfield(std::string_view levelText, HeadlessPlatform headless) : Playfield(std::move(headless)) {
    Play(levelText);
}

void Playfield::Register(const std::string& templates) {
    Define(templates);
    // The wrapper gives the text a single root, so that several templates can stand side by side.
    for (const DataNode& node : DataNode::Parse("<all>" + templates + "</all>", "test.xml").children)
        Content::main->cItems.push_back({Templates::Get(node.Require("name").value)});
    // Runs after the new items are in the list, so that it takes them in.
    Content::main->Initialize();
}

void Playfield::Play(std::string_view levelText) {
    Play(ParseLevelText(levelText));
}

void Playfield::Play(const LevelDesign& design) {
    if (LevelRule::Current()) SessionAssistant::main->Quit();
    // Fills every place up to the level's number: number 3 gives three copies, the last at index
    // 2.
    LevelAssistant::main->designs.assign(design.number, design);  // where a saved session looks for its level
    LevelDesign::selected = design;
    Begin(std::make_shared<SessionInfo>(design));
}

void Playfield::Begin(std::shared_ptr<SessionInfo> session) {
    // Set before the session starts, so that it already holds for the first board.
    session->rule->shufflesWhenStuck = shuffles;
    SessionAssistant::main->StartSession(std::move(session));
    if (!RunUntil([this] { return Session().isPlaying; })) throw std::runtime_error("The level does not start");
    Settle();
}

void Playfield::Settle() {
    // A level is ready when the board rests and play has gone on unbroken for longer than the
    // deafness; any break sets that time back to 0. Without this wait, a drag right after Settle
    // could be ignored. A level that is over needs neither condition.
    RestWatch watch;
    float playingFor = 0;
    const auto isReady = [&] {
        playingFor = Session().isPlaying ? playingFor + frameTime : 0;
        return IsLevelOver() || (watch.IsAtRest() && playingFor > inputDeafness);
    };
    if (!RunUntil(isReady, 120))
        throw std::runtime_error("The board does not settle; the mode is " + EnumName(Rule().GetMode()) + "\n" +
                                 Board());
}

// The list must not be empty. With one cell the loop is skipped, and press and release on the same
// spot make a tap.
void Playfield::Drag(const std::vector<int2>& cells) {
    // Each event is taken in before the next is queued, so the game sees the pointer pass through
    // every cell.
    const auto deliver = [this] {
        while (Input::HasQueuedEvents()) Frames();
    };
    Input::QueuePress(CellOnScreen(cells.front()));
    deliver();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        Input::QueueMove(CellOnScreen(cells[i]));
        deliver();
    }
    Input::QueueRelease(CellOnScreen(cells.back()));
    deliver();
}

void Playfield::Hit(int2 cell, HitReason reason) {
    ++Rule().matchDate;
    Cell(cell).Hit(HitContext::Make(Ref<Slot>(Cell(cell)), reason));
}

void Playfield::Pass() {
    Session().BurnMove();
    Rule().SetMode(PlayingMode::Matching);
}

// Begin settles the loaded level before the second save, so call this on a settled board; one
// still in motion may come out different.
testing::AssertionResult Playfield::SurvivesSaving() {
    const std::string saved = Session().ToXml();
    Project::ClearDelegates();
    Begin(SessionInfo::FromXml(saved));
    const std::string again = Session().ToXml();
    if (again == saved) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it was saved as\n" << saved << "and then as\n" << again;
}

std::string Playfield::Board() const {
    return Utils::Join(BoardRows(), "\n");
}

// Rows and words must agree in number as well as in kind: "b . ?" fits "b r g" but not "b r".
testing::AssertionResult Playfield::Shows(std::string_view grid) const {
    const auto rowFits = [](std::string_view wanted, std::string_view found) {
        return std::ranges::equal(Words(wanted), Words(found), WordFits);
    };
    if (std::ranges::equal(Split(grid, "\n"), BoardRows(), rowFits)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the board is\n" << Board();
}
