#pragma once

#include <string>

class FieldList;

/// The web addresses that the game's buttons open: `data/settings/links.xml`. A button whose address is empty is
/// not shown.
struct Links {
    static constexpr const char* fileName = "links";
    static const Links& Get();
    void Fields(FieldList& fields);

    std::string socialPage;
    std::string moreApps;
    std::string privacyPolicy;
};

/// Opens the address in the browser, when it is set.
void OpenLink(const std::string& address);
