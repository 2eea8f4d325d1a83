#include "level_screen/tutorial/dialogue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include <pugixml.hpp>

#include "board/bindings/content_animator.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "core/content/object_tag.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "level_screen/tutorial/dialogue_actions.h"
#include "level_screen/tutorial/dialogue_pieces.h"
#include "rules/project.h"
#include "rules/session/session_info.h"
#include "shell/localization/localization_assistant.h"
#include "shell/pages/popup_room.h"

namespace {

constexpr int stageHeights = 8;     // steps from the foot of the screen to its top bar, where the stage may stand
constexpr float titleScale = 0.9f;  // of the title ribbon, where there is room for it

using Maker = std::function<std::unique_ptr<ActionInfo>()>;

template <class T>
std::pair<const std::string, Maker> Kind(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

/// Every kind of step, by the element name that a script gives it.
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers{
        Kind<ActionAddBomb>("ActionAddBomb"),
        Kind<ActionCharacter>("ActionCharacter"),
        Kind<ActionDelay>("ActionDelay"),
        Kind<ActionHelper>("ActionHelper"),
        Kind<ActionHighlightSlots>("ActionHighlightSlots"),
        Kind<ActionLimitInteraction>("ActionLimitInteraction"),
        Kind<ActionSay>("ActionSay"),
        Kind<ActionSettings>("ActionSettings"),
        Kind<ActionWaitNextMove>("ActionWaitNextMove"),
    };
    return makers;
}

void SetSaving(bool allowed) {
    if (SessionInfo::current) SessionInfo::current->settings.allowsToSave = allowed;
}

// While the lesson lets the boosters be used, the player must see the bar that it speaks of. A lesson that turns them
// off leaves them under its shade, out of play; but pause is always at hand, so the stage stands above it.
float StageFloor(const Box& root) {
    const bool boostersInPlay = SessionInfo::current && SessionInfo::current->settings.mBoostersEnable;
    const Ref<SceneObject> bar = ObjectTag::GetFirst("DialogueFloor");
    const Ref<SceneObject> pause = ObjectTag::GetFirst("DialogueFloorAlways");
    float floor = boostersInPlay && bar ? Rect::Of(*bar).WorldBox().max.y : root.min.y;
    if (pause && pause->ActiveInTree()) floor = std::max(floor, Rect::Of(*pause).WorldBox().max.y);
    return floor;
}

// Half a cell, in the world: cells are a unit apart on the board's root.
float HalfCell() {
    return FieldAssistant::main && FieldAssistant::main->sceneFolder
               ? 0.5f * std::abs(FieldAssistant::main->sceneFolder->WorldScale().y)
               : 0.5f;
}

// The speech bubble's middle and half width, in the world. It stands on the far side of the middle from the speaker.
Vec2 BubbleSpan(const Box& root, float perWorld, int speakerSide) {
    Vec2 span{root.Centre().x, root.Size().x * 0.3f};
    if (ActionSay::bubble && ActionSay::bubble->plate) {
        SceneObject& shown = *ActionSay::bubble->plate;
        const float side =
            speakerSide != 0 ? -static_cast<float>(speakerSide) : (shown.LocalPosition().x < 0 ? -1.0f : 1.0f);
        span = {root.Centre().x + side * std::abs(shown.LocalPosition().x) / perWorld,
                0.5f * Rect::Of(shown).Size().x / perWorld};
    }
    return span;
}

// What the stage hides of a band across the screen: the speaker's corner, and the bubble.
struct StageShade {
    Box root;
    Vec2 bubble;  // middle and half width
    float half;   // of a cell
    int speakerSide;

    bool Hides(Vec2 point) const {
        const float speakerWidth = root.Size().x * 0.32f;
        if (std::abs(point.x - bubble.x) < bubble.y + half) return true;
        if (speakerSide < 0) return point.x - half < root.min.x + speakerWidth;
        if (speakerSide > 0) return point.x + half > root.max.x - speakerWidth;
        return false;
    }

    // How many of the cells the stage would hide, standing from one height to another.
    int Covered(const std::vector<int2>& cells, float from, float to) const {
        int count = 0;
        for (const int2 cell : cells)
            if (const Ref<Slot>& slot = Slot::HasSlot(cell)) {
                const Vec2 at = slot->Position();
                // Half a cell round its middle.
                if (at.y + half > from && at.y - half < to && Hides(at)) ++count;
            }
        return count;
    }
};

// At the foot first, then under the top bar, then at heights between, up from the foot: the first place that hides
// the fewest of the cells. Cells lifted at both ends of the board leave the stage over its middle.
float LeastCoveredHeight(const StageShade& shade, const std::vector<int2>& cells, float floor, float highest,
                         float band) {
    float lowest = floor;
    int fewest = shade.Covered(cells, floor, floor + band);
    const auto tryAt = [&](float at) {
        const int count = shade.Covered(cells, at, at + band);
        if (count < fewest) {
            fewest = count;
            lowest = at;
        }
    };
    tryAt(highest);
    for (int step = 1; step < stageHeights; ++step)
        tryAt(floor + (highest - floor) * static_cast<float>(step) / static_cast<float>(stageHeights));
    return lowest;
}

}  // namespace

// ---- ActionInfo

std::unique_ptr<ActionInfo> ActionInfo::Parse(pugi::xml_node element) {
    const auto maker = Makers().find(element.name());
    if (maker == Makers().end()) {
        Log::Warning("A tutorial has no step \"{}\"", element.name());
        return nullptr;
    }
    std::unique_ptr<ActionInfo> action = maker->second();
    try {
        action->Deserialize(element);
    } catch (const std::exception& failure) {
        Log::Warning("A tutorial's {} does not read: {}", element.name(), failure.what());
        return nullptr;
    }
    return action;
}

pugi::xml_node ActionInfo::ToXML(const ActionInfo& action, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child(action.ClassName().c_str());
    action.Serialize(element);
    return element;
}

const std::vector<std::string>& ActionInfo::Types() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, maker] : Makers()) all.push_back(name);
        return all;
    }();
    return names;
}

std::string ActionInfo::ToString() const {
    const std::string className = ClassName();
    std::string_view name = className;
    if (name.starts_with("Action")) name.remove_prefix(6);
    std::string shown;
    for (const char letter : name) {
        if (!shown.empty() && (std::isupper(static_cast<unsigned char>(letter)) != 0)) shown += ' ';
        shown += letter;
    }
    return shown;
}

// ---- Dialogue

std::string DialogueTitleKey(const std::string& keyPath) {
    if (keyPath.find("tutoral/") == std::string::npos) return keyPath;
    const auto first = keyPath.find('/');
    const auto second = keyPath.find('/', first + 1);
    return "tutorial/" + keyPath.substr(first + 1, second == std::string::npos ? second : second - first - 1);
}

LevelParameter& Dialogue::GetActionParameter(LevelExtensionInfo& info) {
    // Asking appends the parameter when it is missing.
    return info.levelParameters["actions"];
}

Dialogue::Actions Dialogue::GetActionList(LevelExtensionInfo& info) {
    Actions actions;
    pugi::xml_document script;
    if (!script.load_string(GetActionParameter(info).Text.c_str())) return actions;
    for (pugi::xml_node element = script.document_element().first_child(); element; element = element.next_sibling())
        if (element.type() == pugi::node_element)
            if (std::unique_ptr<ActionInfo> action = ActionInfo::Parse(element)) actions.push_back(std::move(action));
    return actions;
}

void Dialogue::Fields(FieldList& fields) {
    fields("uiRoot", uiRoot)("contentText", contentText)("titlePlate", titlePlate)("stage", stage)("stageHeight",
                                                                                                   stageHeight);
}

void Dialogue::Initialize() {
    ILevelExtension::Initialize();
    animator = GetComponent<ContentAnimator>();
}

SceneObject& Dialogue::Root() const {
    if (stage) return *stage;
    return uiRoot ? *uiRoot : Owner();
}

ActionInfo* Dialogue::StepAfter(const ActionInfo& step) const {
    for (std::size_t index = 0; index + 1 < actions.size(); ++index)
        if (actions[index].get() == &step) return actions[index + 1].get();
    return nullptr;
}

void Dialogue::PlaceTitle(float ceiling, float cellHalf) {
    // Where the level's name stands, between the top bar and the board, so that it hides neither the moves nor the
    // goals that a lesson may speak of, nor the score bar, nor the board's top row. The counters do not end at one
    // height: the moves' plate reaches lower than the score bar.
    if (!titlePlate || !titlePlate->ActiveInTree()) return;
    for (const auto& kept : KeepInSight::All())
        if (kept->only.empty() && kept->Owner().ActiveInTree())
            if (const auto rect = kept->Owner().GetComponent<Rect>())
                ceiling = std::min(ceiling, rect->WorldBox().min.y);
    float boardTop = ceiling;
    bool anyCell = false;
    for (const Ref<Slot>& slot : *Slot::allActive) {
        const float top = slot->Position().y + cellHalf;
        boardTop = anyCell ? std::max(boardTop, top) : top;
        anyCell = true;
    }
    const float scale = titlePlate->LocalScale().y;
    const float height = scale > 0 ? Rect::Of(*titlePlate).WorldBox().Size().y / scale : 0;
    if (!anyCell || boardTop >= ceiling || height <= 0) return;
    const float room = ceiling - boardTop;
    titlePlate->SetLocalScale(std::min(titleScale, room / height));
    titlePlate->SetPosition({titlePlate->Position().x, boardTop + room * 0.5f});
    // It stands in the place of the level's name, which would peek out from under it.
    if (const Ref<SceneObject> name = ObjectTag::GetFirst("LevelName")) {
        name->SetLocalScale(0);
        hiddenName = name;
    }
}

void Dialogue::PlaceStage(const std::vector<int2>& keepClear, int speakerSide) {
    if (!stage || !uiRoot) return;
    const Box root = Rect::Of(*uiRoot).WorldBox();
    const float rootHeight = Rect::Of(*uiRoot).Size().y;
    if (root.Size().y <= 0 || rootHeight <= 0) return;
    const float perWorld = rootHeight / root.Size().y;
    const float band = stageHeight / perWorld;

    const float floor = StageFloor(root);
    const Ref<SceneObject> top = ObjectTag::GetFirst("DialogueCeiling");
    float ceiling = top ? Rect::Of(*top).WorldBox().min.y : root.max.y;
    const float half = HalfCell();
    PlaceTitle(ceiling, half);
    // The lesson's title hangs below the top bar.
    if (titlePlate && titlePlate->ActiveInTree()) ceiling = std::min(ceiling, Rect::Of(*titlePlate).WorldBox().min.y);

    const StageShade shade{root, BubbleSpan(root, perWorld, speakerSide), half, speakerSide};
    const float highest = std::max(floor, ceiling - band);
    const float lowest = LeastCoveredHeight(shade, keepClear, floor, highest, band);
    stageOnTop = lowest == highest && highest > floor;
    const float bottom = (lowest - root.min.y) * perWorld;
    Rect& placed = Rect::Of(*stage);
    placed.SetAnchors(Anchors::Fill());
    placed.SetMargins({0, std::max(0.0f, rootHeight - bottom - stageHeight), 0, std::max(0.0f, bottom)});
}

template <class Hook>
void Dialogue::ForEachAction(Hook hook) {
    // A hook may not change the list, but keep to a copy of the pointers all the same.
    std::vector<ActionInfo*> steps;
    for (const auto& action : actions) steps.push_back(action.get());
    for (ActionInfo* action : steps) hook(*action);
}

void Dialogue::Setup(LevelExtensionInfo& entry) {
    actions = GetActionList(entry);
    if (uiRoot) uiRoot->SetActive(false);
    ForEachAction([](ActionInfo& action) { action.OnDialogueCreated(); });
    Project::onPreviewGoalCanceled.Add(*this, &Dialogue::Show);
}

void Dialogue::Show() {
    if (std::exchange(running, true)) return;
    const std::optional<std::string>& path = *ActionSettings::KeyPath;
    const bool titled = path && *path != ActionSettings::untitled && !std::ranges::all_of(*path, ::isspace);
    if (titled && contentText) contentText->text = Phrase(DialogueTitleKey(*path));
    if (titlePlate) titlePlate->SetActive(titled);
    onShown->Invoke();
    StartRoutine(Run());
}

Routine Dialogue::Run() {
    SetSaving(false);
    if (uiRoot) uiRoot->SetActive(true);
    PlaceStage({}, 0);
    // Before the dialogue fades in, so that no move slips in while it does and spoils the lesson.
    ForEachAction([this](ActionInfo& action) { action.dialogue = this; });
    ForEachAction([](ActionInfo& action) { action.OnDialogueStart(); });
    if (animator) co_await animator->PlayAndWait("Show");
    // By index: the steps wait, and the script may change meanwhile.
    for (std::size_t index = 0; index < actions.size(); ++index) {  // NOLINT(modernize-loop-convert): as said above
        ActionInfo& step = *actions[index];
        ForEachAction([&step](ActionInfo& action) { action.OnActionStart(step); });
        // Each step runs as a routine of its own, so that one that fails leaves the rest of the script to run.
        co_await StartRoutine(step.Logic());
        ForEachAction([&step](ActionInfo& action) { action.OnActionComplete(step); });
    }
    ForEachAction([](ActionInfo& action) { action.OnDialogueComplete(); });
    // The steps' routines have all ended, so nothing refers to them any more.
    actions.clear();

    if (animator) co_await animator->PlayAndWait("Hide");
    SetSaving(true);
    Kill();
}

void Dialogue::OnKill() {
    ILevelExtension::OnKill();
    // Also when the dialogue never started: the switches that its settings changed as the board was built go back.
    ForEachAction([](ActionInfo& action) { action.OnDialogueComplete(); });
    if (running) SetSaving(true);
    if (hiddenName) hiddenName->SetLocalScale(1);
    onComplete->Invoke();
}
