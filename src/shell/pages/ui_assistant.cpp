/*
 * Switches between pages by showing and hiding the collected panels, and keeps a history of
 * pointers into `pages` for the way back. Both `ShowPage` and `ShowPreviousPage` settle the
 * history first and then hand over to `Present`, which sets panels, event, music and time scale.
 * Panels must have been collected before that, which `OnStart` sees to.
 */
#include "shell/pages/ui_assistant.h"

#include <algorithm>
#include <cctype>

#include "core/audio/audio_assistant.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/draw/camera.h"
#include "shell/pages/panel.h"

namespace {

constexpr std::size_t historyLimit = 100;

std::string UpperCased(std::string_view text) {
    std::string upper(text);
    // `std::toupper` is undefined for negative values, which a plain char may hold, so the letter
    // passes through unsigned char.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

bool Lists(const std::vector<Ref<CPanel>>& panels, const Ref<CPanel>& panel) {
    return std::ranges::find(panels, panel) != panels.end();
}

}  // namespace

void UIAssistant::Page::Fields(FieldList& fields) {
    fields("name", name)("panels", panels)("ignoring_panels", ignoring_panels)("soundtrack", soundtrack)("tags", tags);
    fields("default_page", default_page)("setTimeScale", setTimeScale)("timeScale", timeScale);
}

bool UIAssistant::Page::HasTag(std::string_view tag) const {
    // Only the argument is converted here; the stored tags are in upper case from `OnCreate` on.
    return std::ranges::find(tags, UpperCased(tag)) != tags.end();
}

void UIAssistant::Fields(FieldList& fields) {
    fields("UImodules", UImodules)("pages", pages);
}

void UIAssistant::OnCreate() {
    for (Page& page : pages)
        for (std::string& tag : page.tags) tag = UpperCased(Trimmed(tag));
    // Without this the first update would compare with a size of 0 and report a resize.
    screenSize = Screen::Size();
}

void UIAssistant::OnStart() {
    ArraysConvertation();
    if (const Page* page = GetDefaultPage()) ShowPage(*page, true);
}

void UIAssistant::OnUpdate() {
    // The exchange stores the new size and yields the old one, so a change is reported once.
    if (!Near(std::exchange(screenSize, Screen::Size()), Screen::Size())) onScreenResize->Invoke();
}

void UIAssistant::OnDestroy() {
    // The events are static and would otherwise keep their listeners after this object is gone.
    onShowPage->Clear();
    onScreenResize->Clear();
}

void UIAssistant::ShowPage(std::string_view name, bool immediate) {
    if (const auto page = std::ranges::find(pages, name, &Page::name); page != pages.end()) ShowPage(*page, immediate);
}

void UIAssistant::ShowPage(const Page& page, bool immediate) {
    // Pages are compared by address, so two pages of the same name count as different.
    if (!history.empty() && history.back() == &page) return;
    history.push_back(&page);
    // The 101st entry pushes out the oldest, which can then no longer be returned to.
    if (history.size() > historyLimit) history.erase(history.begin());
    Present(page, immediate);
}

void UIAssistant::ShowPreviousPage() {
    if (history.size() < 2) return;
    history.pop_back();
    // With A, B in the history, B is dropped and A presented. `ShowPage` would return early here,
    // as A is already the latest.
    Present(*history.back(), false);
}

// A panel that the page lists is shown even when frozen; `freez` and `ignoring_panels` only keep a
// panel from being hidden.
void UIAssistant::Present(const Page& page, bool immediate) const {
    // A copy, since a panel that comes or goes may have the panels collected again.
    for (const auto& panel : std::vector(panels)) {
        if (!panel) continue;
        if (Lists(page.panels, panel)) {
            panel->SetVisible(true, immediate);
        } else if (!panel->freez && !Lists(page.ignoring_panels, panel)) {
            panel->SetVisible(false, immediate);
        }
    }
    // Listeners run once the panels have been told to change, but before the page's music and time
    // scale are set.
    onShowPage->Invoke(page);
    if (page.soundtrack != "-" && AudioAssistant::main) AudioAssistant::main->PlayMusic(page.soundtrack);
    if (page.setTimeScale) Time::SetScale(page.timeScale);
}

const UIAssistant::Page* UIAssistant::GetCurrentPage() const {
    return history.empty() ? GetDefaultPage() : history.back();
}

const UIAssistant::Page* UIAssistant::GetDefaultPage() const {
    const auto page = std::ranges::find(pages, true, &Page::default_page);
    return page == pages.end() ? nullptr : &*page;
}

Ref<CPanel> UIAssistant::FindPanel(std::string_view name) const {
    for (const auto& panel : panels)
        if (panel && panel->Owner().name == name) return panel;
    return {};
}

void UIAssistant::SetPanelVisible(std::string_view name, bool visible, bool immediate) const {
    if (const auto panel = FindPanel(name)) panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(std::string_view name, bool value) const {
    if (const auto panel = FindPanel(name)) panel->freez = value;
}

void UIAssistant::HideAll(bool immediate) const {
    for (const auto& panel : std::vector(panels))
        if (panel) panel->SetVisible(false, immediate);
}

void UIAssistant::ArraysConvertation() {
    // Inactive panels are included, or one that is switched off could be neither found by name nor
    // shown.
    panels = Owner().GetComponentsInChildren<CPanel>(Search::WithInactive);
    for (const auto& root : UImodules) {
        if (!root) continue;
        // A module may lie below this object or another module; the check keeps its panels from
        // being listed twice.
        for (const auto& panel : root->GetComponentsInChildren<CPanel>(Search::WithInactive))
            if (!Lists(panels, panel)) panels.push_back(panel);
    }
}
