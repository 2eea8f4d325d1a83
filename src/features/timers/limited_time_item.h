#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class Label;

/// Shows how long an offer's window of local dates stays open, and deactivates its object outside that window.
class LimitedTimeItem final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Also true before the start.
    static bool IsEventExpired(DateTime start, DateTime end);

    Ref<Label> timerText;
    Ref<SceneObject> target;  ///< the shop's entry that this belongs to
    std::string startDateString = "2021/10/01 00:00:00";
    std::string endDateString = "2021/11/01 00:00:00";
    /// Moves each date into the present year, so such a window must not span a new year.
    bool ignoreYear = true;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    DateTime ReadDate(const std::string& text) const;

    DateTime startDate;
    DateTime endDate;
};
