#pragma once

#include <vector>

#include "board/contents/slot_content.h"

class Polyline;

/// A heart that walks its path a cell for each match beside it, striking what it walks onto, and is collected when
/// it reaches the end. A line shows the way still ahead.
class FillTheHearts final : public IBlock, public IDestroyable, public INeedToBeSetup, public IActsAtRest {
public:
    static constexpr const char* pathKey = "paths";
    static constexpr float stepTime = 0.15f;  // seconds

    void Fields(FieldList& fields) override;
    void Initialize() override;
    int Hit(const HitContextPtr& hit) override;
    Routine Destroying() override { co_return; }
    void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
    /// The way still ahead, so that a heart of a saved session goes on from where it stands.
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element, SlotContent& entry) const override;

    /// The cells of the parameter; a piece that names none is skipped.
    static std::vector<int2> GetPaths(std::string_view text);
    static std::string GetPathsString(const std::vector<int2>& path);

    void UpdateLine();
    int HitCombo = 0;  ///< Steps charged and not yet walked.

    bool HasStepsDue() const override;
    void TakeStepsDue() override { OnWaitChanged(); }

    Ref<Polyline> line;

private:
    void OnWaitChanged();
    Routine LogicCombo();
    /// Arrives in the cell and strikes what it finds there.
    void StepInto(const Ref<Slot>& next, bool last);

    std::vector<int2> _paths;
    int _pathIndex = 0;
    bool _destroyAvaiable = false;
    bool walking = false;
};
