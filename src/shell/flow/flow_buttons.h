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
