#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Reports what the player does. The game's own name for an event travels as a parameter of one of a few kinds.
/// The calls are static, and do nothing in a scene that has no manager.
class AnalyticsManager final : public Component {
public:
    enum class EventType { User, Impression, Click, Resource };
    enum class SourceFlowType { Source, Sink };

    friend constexpr std::string_view EnumNames(EventType) { return "User Impression Click Resource"; }
    friend constexpr std::string_view EnumNames(SourceFlowType) { return "Source Sink"; }

    static void LogButtonClickEvent(const std::string& buttonName, int level);
    static void LogCustomEvent(const std::string& name);
    static void LogCustomEvent(const std::string& name, int level);
    static void LogLevelBeganEvent(int level);
    static void LogLevelTargetIsReachedEvent(int level, int movesCount);
    /// An item was used up.
    static void LogSinkEvent(const std::string& name, int level);
    static void LogLevelClearEvent(int level);
    static void LogCompletedTutorialEvent(int level);
    static void LogExitLevelInGamingEvent(int level, const std::string& key);

    static inline Ref<AnalyticsManager> Instance;

    /// Days since the install, as of the latest start or resume.
    int DDay = 0;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine ResumeAfterLaunch();
    void LogSessionStart();
};
