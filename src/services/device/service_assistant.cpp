/*
 * Each page shown starts a gate routine, which goes on only for a page tagged as a popup. It waits
 * for the interface to come to rest, then weighs the stored preferences, the player's level and
 * the time since the start. Passing uses up the run's one question, remembered in rate_it_showen.
 * Opening the store and quitting do not go through the gate.
 */
#include "services/device/service_assistant.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/parse.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "rules/project.h"
#include "shell/pages/panel.h"
#include "shell/profile/current_user.h"

namespace {

constexpr const char* popupTag = "POPUP";

/// Ticks of local time, before which the player asked not to be asked again. A text that is no time puts nothing off.
bool IsPutOff() {
    if (!Prefs::Has("rateit.next_show")) return false;
    const std::string stored = Prefs::GetString("rateit.next_show");
    try {
        return DateTime::FromTicks(ParseInt64(stored)) > DateTime::Now();
    } catch (const std::exception& failure) {
        Log::Warning("The rating prompt's next time is no time: {}", failure.what());
        return false;
    }
}

}  // namespace

void ServiceAssistant::OnCreate() {
    UIAssistant::onShowPage->Add(*this, &ServiceAssistant::LevelMapPopup);
    rate_it_showen = Prefs::GetInt("Rated") == 1;
}

std::vector<std::string> ServiceAssistant::RequriedLocalizationKeys() const {
    return {"rateit/title", "rateit/description", "rateit/yes", "rateit/no", "rateit/later"};
}

void ServiceAssistant::LevelMapPopup(const UIAssistant::Page& page) {
    StartRoutine(RateItGate(&page));
}

Routine ServiceAssistant::RateItGate(const UIAssistant::Page* page) {
    if (!page->HasTag(popupTag)) co_return;
    co_await NextFrame();
    co_await While([] { return *CPanel::uiAnimation >= 1; });
    // The wait may last many frames, in which the player can have moved to another page or the
    // interface can have gone; the question is then given up.
    if (!UIAssistant::main || UIAssistant::main->GetCurrentPage() != page) co_return;
    co_await NextFrame();
    if (!MayAsk()) co_return;

    co_await RateIt();
    // Set only here, so a popup that was turned away at any check leaves the question for a later
    // one.
    rate_it_showen = true;
}

bool ServiceAssistant::MayAsk() const {
    if (rate_it_showen || Prefs::GetInt("rateit.rated") == 1 || IsPutOff()) return false;
    // Level 9 is refused and level 10 passes. Without a current user the level is not checked at
    // all.
    if (CurrentUser::main && CurrentUser::main->level() < fromLevel) return false;
    return Time::UnscaledNow() >= afterSeconds;
}

Routine ServiceAssistant::RateIt() {
    co_return;
}

void ServiceAssistant::OpenAppStore() const {
    if (Project::main && !Project::main->internalAppLink().empty()) Device::OpenUrl(Project::main->internalAppLink());
}

void ServiceAssistant::Quit() const {
    Application::Current().RequestQuit();
}
