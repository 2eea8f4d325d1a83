/*
 * Tests the kit's store from its data to its sales. The constructor defines templates for the
 * store and its views, gives the user 40 coins and spawns the registry and then the store, which
 * fills its layout with a view for each group and item it shows. Tests read those views by object
 * name, buy through them and compare the user's item counts.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/kit/kit_store.h"
#include "shell/display/item_counter.h"
#include "shell/profile/current_user.h"
#include "support/test_app.h"

namespace {

/// A store of one group with a booster pack for coins and an in-app item, and a group with nothing in it.
class KitStore : public testing::Test {
protected:
    // The data holds one item of each outcome: hammers costs 50 coins and brings three gloves,
    // while gems is an in-app purchase. The group Empty has no items. The registry lists the two
    // view templates that the store refers to by name, and it is spawned first.
    KitStore() {
        game.Define(R"(
            <template name="StoreGroupView">
              <PlovetStoreGroup title="Title"/>
              <object name="Title"><Rect/><Label/></object>
            </template>
            <template name="StoreItemView">
              <PlovetStoreItem price="Price" purchaseButton="Buy" title="Title" coinIcon="coin"/>
              <object name="Title"><Rect/><Label/></object>
              <object name="Price"><Rect/><Label/></object>
              <object name="Buy"><Rect/><Image/><Button/></object>
            </template>
            <template name="KitRegistry">
              <Content><cItems><Item item="@StoreGroupView"/><Item item="@StoreItemView"/></cItems></Content>
            </template>
            <template name="Store">
              <PlovetStore container="Layout" storeItemContent="StoreItemView" storeGroupContent="StoreGroupView">
                <groups><group id="Boosters" Name="Boosters"/><group id="Empty" Name="Nothing"/></groups>
                <items>
                  <item id="hammers" Name="Hammers" Descrition="Three of them" group="Boosters" cost="50">
                    <pack><itemPack itemID="glove" itemCount="3"/></pack>
                  </item>
                  <item id="gems" Name="Gems" group="Boosters" purchaseType="IAP" iap="gems"/>
                </items>
              </PlovetStore>
              <object name="Layout"><Rect/></object>
            </template>)");
        CurrentUser::SetMain(Pin<CurrentUser>::Make());
        // Ten short of the price of the hammers, so they begin out of reach.
        CurrentUser::main->SetItem(ItemID::coin, 40);
        game.Spawn("KitRegistry");
        store = game.Spawn("Store");
        game.Frames(1);
    }

    // Names of the layout's children in their order, so a comparison checks the sequence as well
    // as the choice of views.
    std::vector<std::string> Views() const {
        std::vector<std::string> names;
        for (const auto& child : store->FindDescendant("Layout")->Children()) names.push_back(child->name);
        return names;
    }

    // Looked up afresh at each call. The view must exist, as nothing is checked on the way.
    PlovetStoreItem& Hammers() const { return *store->FindDescendant("Item hammers")->GetComponent<PlovetStoreItem>(); }

    TestApp game;
    Ref<SceneObject> store;
};

TEST_F(KitStore, ShowsEachGroupThatHasItemsAndNoInAppItem) {
    // The heading comes before its item. Gems gets no view because of its purchase type, and the
    // group Empty gets no heading.
    EXPECT_EQ(Views(), (std::vector<std::string>{"Group Boosters", "Item hammers"}));
    // The description follows on a second line at 60% of the size, and the price is followed by
    // the sprite named by coinIcon.
    EXPECT_EQ(Hammers().title->text, "Hammers\n<size=60%>Three of them</size>");
    EXPECT_EQ(Hammers().price->text, R"(50<sprite name="coin">)");
}

TEST_F(KitStore, SellsAnItemOnlyForCoinsEnough) {
    EXPECT_FALSE(Hammers().purchaseButton->interactable);
    // Goes past the disabled button, so the purchase itself has to refuse when 40 coins meet a
    // price of 50.
    Hammers().Purchase();
    EXPECT_EQ(CurrentUser::main->Item(ItemID::glove), 0);

    CurrentUser::main->SetItem(ItemID::coin, 50);
    // The coins were set directly on the user; the refresh makes the button look at the new
    // balance.
    ItemCounter::RefreshAll();
    EXPECT_TRUE(Hammers().purchaseButton->interactable);
    // Takes 50 from 50 coins and adds the pack's three gloves. The button is disabled again
    // afterwards without another refresh by the test.
    Hammers().purchaseButton->onClick();
    EXPECT_EQ(CurrentUser::main->Item(ItemID::coin), 0);
    EXPECT_EQ(CurrentUser::main->Item(ItemID::glove), 3);
    EXPECT_FALSE(Hammers().purchaseButton->interactable);
}

// Items compare by identity and not by content, so a clone differs from its source even though it
// stays in the same group.
TEST_F(KitStore, ClonesGetANewIdentity) {
    const PlovetStore::Item item = PlovetStore::Item::New(PlovetStore::Group::New());
    const PlovetStore::Item copy = item.Clone();
    EXPECT_FALSE(copy == item);
    EXPECT_EQ(copy.ToString(), "-clone");
    EXPECT_EQ(copy.group, item.group);
}

}  // namespace
