/*
 * Connects the playfield's host interfaces to the shell. Page requests go to UIAssistant, and
 * finished plays are counted into the current user's profile, which is saved after each one.
 * InstallShellHost puts both adapters into the shared LevelHost, which owns them from then on.
 */
#include "shell/flow/shell_host.h"

#include "rules/host/level_host.h"
#include "shell/pages/panel.h"
#include "shell/pages/ui_assistant.h"
#include "shell/profile/current_user.h"

namespace {

class ShellPages final : public IPages {
    void ShowPage(std::string_view name) override {
        if (UIAssistant::main) UIAssistant::main->ShowPage(name);
    }
    bool IsAnimating() const override { return *CPanel::uiAnimation > 0; }
};

class ProfileRecord final : public IPlayRecord {
    void Record(int level, PlayOutcome outcome, int score) override {
        CurrentUser& profile = *CurrentUser::main;
        ++profile.sessionCount;
        // The counting rules live in PlayStatistic::Count, so the stored record is converted,
        // counted and copied back field by field. A field added to the statistic has to be added
        // here and in Of, or it is lost on the way.
        profile.UpdateLevelStatistic(level, [&](User::LevelStatistic& statistic) {
            PlayStatistic counted = Of(statistic);
            counted.Count(outcome, score);
            statistic.bestScore = counted.bestScore;
            statistic.totalCount = counted.totalCount;
            statistic.successedCount = counted.successedCount;
            statistic.failedCount = counted.failedCount;
            statistic.escapedCount = counted.escapedCount;
        });
        profile.Save();
    }

    PlayStatistic Statistic(int level) override {
        const auto& sessions = CurrentUser::main->sessions;
        // A level without a record gives a default PlayStatistic, and asking does not create an
        // entry in the profile.
        return sessions.contains(level) ? Of(sessions.at(level)) : PlayStatistic{};
    }

    int SessionCount() const override { return CurrentUser::main->sessionCount; }

    static PlayStatistic Of(const User::LevelStatistic& statistic) {
        return {statistic.bestScore, statistic.totalCount, statistic.successedCount, statistic.failedCount,
                statistic.escapedCount};
    }
};

}  // namespace

void InstallShellHost() {
    LevelHost& host = LevelHost::Get();
    host.pages = std::make_unique<ShellPages>();
    host.record = std::make_unique<ProfileRecord>();
}
