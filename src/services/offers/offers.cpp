/*
 * Runs the offer buttons and the preview popup that sells a bundle. The starter and event buttons
 * open a panel by name, while the advert button asks `IAPManager` to buy directly. An open
 * `BundlePreview` passes a card's tap to `IAPManager` and closes on the answer. The buttons learn
 * of a purchase through events that they listen to only while enabled, so each `Add` in `OnEnable`
 * needs its `Remove` in `OnDisable`.
 */
#include "services/offers/offers.h"

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/parse.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/offers/event_offer_util.h"
#include "services/purchases/iap_data.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/shop_item.h"
#include "shell/app/app_manager.h"
#include "shell/pages/ui_assistant.h"

namespace {

// Does nothing when the object has no button. The binder is a plain function pointer, so its
// lambda cannot capture and gets the component as an argument, which it casts back to its own
// type.
void BindOwnButton(Component& component, void (*bind)(Button&, Component&)) {
    if (const auto button = component.GetComponent<Button>()) bind(*button, component);
}

// The buttons' own sound binding plays the tap.
void ShowPanel(const std::string& name) {
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(name, true, false);
}

}  // namespace

void StarterIAPButton::OnCreate() {
    BindOwnButton(*this, [](Button& button, Component& self) {
        button.onClick.Add(dynamic_cast<StarterIAPButton&>(self), &StarterIAPButton::OnClicked);
    });
}

// Listens before it may hide itself: should `SetActive` call `OnDisable` at once, the listener is
// there to be removed. In the other order a hidden button would stay subscribed.
void StarterIAPButton::OnEnable() {
    IAPManager::OnPurchasedProductEvent->Add(*this, &StarterIAPButton::OnPurchased);
    if (!IAPData::AvailableStarterBundle()) Owner().SetActive(false);
}

void StarterIAPButton::OnDisable() {
    IAPManager::OnPurchasedProductEvent->Remove(*this);
}

void StarterIAPButton::OnClicked() {
    ShowPanel(previewPanel);
}

void StarterIAPButton::OnPurchased(ProductID productID) {
    if (productID != ProductID::StarterBundle) return;
    // Recorded before the button goes, so the next `OnEnable` finds the bundle taken and hides it
    // again.
    IAPData::RecordStarterBundlePurchased();
    Owner().SetActive(false);
}

void EventIAPButton::Fields(FieldList& fields) {
    fields("eventName", eventName);
}

void EventIAPButton::OnCreate() {
    BindOwnButton(*this, [](Button& button, Component& self) {
        button.onClick.Add(dynamic_cast<EventIAPButton&>(self), &EventIAPButton::OnClicked);
    });
}

void EventIAPButton::OnEnable() {
    IAPManager::OnPurchasedProductEvent->Add(*this, &EventIAPButton::OnPurchased);
    std::string offer;
    // The result is tested as well as the text, because a month without an offer gives an empty
    // text, which would equal an unset `eventName`.
    Owner().SetActive(EventOfferUtil::GetEvent(offer) && offer == eventName);
}

void EventIAPButton::OnDisable() {
    IAPManager::OnPurchasedProductEvent->Remove(*this);
}

void EventIAPButton::OnClicked() const {
    ShowPanel(eventName);
}

void EventIAPButton::OnPurchased(ProductID productID) {
    // An unset name matches no product, so without this check the button would simply stay, with
    // nothing in the log.
    if (eventName.empty()) {
        Log::Error("The current variable must have a initial value.");
        return;
    }
    if (EnumName(productID) == eventName) Owner().SetActive(false);
}

void RemoveAdButton::OnCreate() {
    BindOwnButton(*this, [](Button& button, Component& self) {
        button.onClick.Add(dynamic_cast<RemoveAdButton&>(self), &RemoveAdButton::OnClicked);
    });
}

void RemoveAdButton::OnEnable() {
    AppManager::onRemoveAdsPurchase->Add(*this, &RemoveAdButton::OnRemoveAdsPurchased);
}

void RemoveAdButton::OnDisable() {
    AppManager::onRemoveAdsPurchase->Remove(*this);
}

void RemoveAdButton::OnStart() {
    StartRoutine(HideWhenAdvertsAreOff());
}

// Waits for the app to be initialised before it asks about adverts; until then the button stays as
// the scene has it.
Routine RemoveAdButton::HideWhenAdvertsAreOff() {
    co_await Until([] { return *AppManager::Initialized; });
    if (!AppManager::AdAvailable()) Owner().SetActive(false);
}

// Only starts the purchase. The button goes when `onRemoveAdsPurchase` is raised.
void RemoveAdButton::OnClicked() {
    if (IAPManager::Instance) IAPManager::Instance->OnPurchaseClicked(ProductID::RemoveAds);
}

void RemoveAdButton::OnRemoveAdsPurchased() {
    Owner().SetActive(false);
}

void BundlePreview::Fields(FieldList& fields) {
    fields("target", target)("blurBackground", blurBackground)("show", show);
}

void BundlePreview::OnStart() {
    StartRoutine(FillCard());
}

// Runs from `OnStart` apart from `Show`, so the popup may already be open when the card gets its
// content. Both managers must be ready first.
Routine BundlePreview::FillCard() const {
    co_await Until([] { return *AppManager::Initialized; });
    co_await Until([] { return *IAPManager::Initialized; });
    if (target) target->InitialLocalizationContent();
}

// Subscribes before it awaits the blur, so a tap or an answer during the opening is not missed.
Routine BundlePreview::Show() {
    ShopItem::OnItemPurchaseBeganEvent->Add(*this, &BundlePreview::TryPurchase);
    IAPManager::OnPurchasedProductEvent->Add(*this, &BundlePreview::OnPurchased);
    IAPManager::onPurchasFailedEvent->Add(*this, &BundlePreview::OnPurchaseFailed);
    playing = true;
    if (blurBackground) co_await ShowOverBlur(blurBackground, show);
}

// Stops listening before the panel is put away. `OnDisable` may then unsubscribe a second time, so
// `Unsubscribe` has to bear being repeated.
Routine BundlePreview::Hide() {
    Unsubscribe();
    if (UIAssistant::main) UIAssistant::main->SetPanelVisible(Owner().name, false, false);
    co_return;
}

void BundlePreview::OnDisable() {
    Unsubscribe();
}

void BundlePreview::Unsubscribe() {
    ShopItem::OnItemPurchaseBeganEvent->Remove(*this);
    IAPManager::OnPurchasedProductEvent->Remove(*this);
    IAPManager::onPurchasFailedEvent->Remove(*this);
    playing = false;
}

// The event is shared by all cards, so the product is that of the card tapped, not necessarily
// `target`.
void BundlePreview::TryPurchase(ProductID productID) {
    if (IAPManager::Instance) IAPManager::Instance->OnPurchaseClicked(productID);
}

// Closes for whatever product was bought, without comparing it with the card.
void BundlePreview::OnPurchased(ProductID /*productID*/) {
    BtnCloseClicked();
}

void BundlePreview::OnPurchaseFailed() {
    BtnCloseClicked();
}
