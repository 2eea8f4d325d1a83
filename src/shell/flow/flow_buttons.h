#pragma once

#include <string>

#include "engine/scene/component.h"

/// Makes the button beside it show a page.
class ShowPageButton final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::string page;

private:
    void OnCreate() override;
};

/// Makes the button beside it leave the level for the map. It waits while a panel is on its way in or out.
class BackToMapButton final : public Component {
private:
    void OnCreate() override;
};
