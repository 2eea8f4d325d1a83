#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons.h"

class IBlock;
class IChip;
class ISlotModifier;
class LevelRule;
class SessionInfo;
struct LevelDesign;

/// Starts and leaves sessions.
class SessionAssistant final : public SceneSingleton<SessionAssistant> {
public:
    /// A button of the debug console.
    struct DebugAction {
        std::string name;
        std::function<void()> run;
    };

    void Fields(FieldList& fields) override;

    /// Without a session, a new one of `LevelDesign::selected`.
    void StartSession(std::shared_ptr<SessionInfo> session = nullptr);
    void StartSession(const LevelDesign& design);

    /// Ends the current play as escaped: removes the field, empties the hub, forgets the saved session.
    void AbandonLevel();
    /// Abandons the level and shows the map.
    void Quit();

    void PlayNextLevel();
    void RestartLevel();
    void Continue();
    Routine PlayLevelRoutine(int level);

    /// To be told of every page that is shown: those tagged "SOUNDTRACK" play the rule's music.
    void OnShowPage(bool wantsSoundTrack);

    static std::vector<DebugAction> DebugActions();

    bool save_sessions = true;

    std::vector<Ref<IChip>> chipTemplates;
    std::vector<Ref<IBlock>> blockTemplates;
    std::vector<Ref<ISlotModifier>> modifierTemplates;
    std::vector<Ref<LevelRule>> rules;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
