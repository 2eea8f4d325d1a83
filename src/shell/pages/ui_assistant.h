#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singletons.h"
#include "engine/base/event.h"

class CPanel;

/// Shows one page at a time and remembers the way back. Popups are shown by name, outside that history.
/// Names that match nothing are ignored.
class UIAssistant final : public SceneSingleton<UIAssistant> {
public:
    struct Page {
        void Fields(FieldList& fields);

        /// In any case of letters.
        bool HasTag(std::string_view tag) const;

        std::string name;
        std::vector<Ref<CPanel>> panels;
        std::vector<Ref<CPanel>> ignoring_panels;  ///< Left as they are.
        std::string soundtrack = "-";              ///< "-" keeps the music that is playing.
        std::vector<std::string> tags;
        bool default_page = false;
        bool setTimeScale = true;
        float timeScale = 1;
    };

    static inline PerRun<Event<const Page&>> onShowPage;
    static inline PerRun<Event<>> onScreenResize;

    void Fields(FieldList& fields) override;

    void ShowPage(std::string_view name, bool immediate = false);

    /// `page` is one of `pages`. Nothing happens when it is already the latest in the history.
    void ShowPage(const Page& page, bool immediate);
    void ShowPreviousPage();
    void CleanHistory() { history.clear(); }

    /// The default page while the history is empty; null without one.
    const Page* GetCurrentPage() const;
    const Page* GetDefaultPage() const;

    /// The first collected panel whose object has that name.
    Ref<CPanel> FindPanel(std::string_view name) const;
    void SetPanelVisible(std::string_view name, bool visible, bool immediate = false) const;
    void FreezPanel(std::string_view name, bool value = true) const;
    void HideAll(bool immediate = false) const;

    /// Collects the panels below this object and the `UImodules` anew; call it after adding some.
    void ArraysConvertation();

    std::vector<Ref<SceneObject>> UImodules;
    std::vector<Page> pages;  ///< Not to be changed once a page has been shown.
    std::vector<Ref<CPanel>> panels;
    std::vector<const Page*> history;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Present(const Page& page, bool immediate) const;

    Vec2 screenSize{0};
};
