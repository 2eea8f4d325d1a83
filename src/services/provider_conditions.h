#pragma once

#include <string_view>

class FieldList;

/// How a local provider behaves, so that the game can be tried against a slow, a broken or an empty service.
struct ProviderConditions {
    enum class State { Working, Failing, Empty };
    friend constexpr std::string_view EnumNames(State) { return "Working Failing Empty"; }

    void Fields(FieldList& fields);
    bool IsWorking() const { return state == State::Working; }

    State state = State::Working;
    float delay = 0;  ///< Real seconds before each answer, which takes a frame at the least.
};
