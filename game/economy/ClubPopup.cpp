/*
 * Lists the pet catalogue and highlights the pets the player can afford. Each Init starts the
 * slide, refreshes the bars and sets up the rows, and only then picks the highlights, because that
 * step reads the state and price of each row. The button listeners are added in Start, apart from
 * the work repeated at each opening.
 */
#include "game/economy/ClubPopup.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/AnimPopup.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/GridContent.h"
#include "game/economy/ItemPetClub.h"
#include "game/platform/AdsManager.h"

namespace game {

void ClubPopup::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Anim", Anim);
    r.Field("Panel", Panel);
    r.Field("CloseBtn", CloseBtn);
    r.Field("content", content);
    r.Field("itemPetClubTemplate", itemPetClubTemplate);
    if (!r.IsReading()) r.Field("listItemPetClub", listItemPetClub);
    r.Field("CoinsBar", CoinsBar);
    r.Field("HeartBar", HeartBar);
}

void ClubPopup::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
    if (Panel) Panel->onClick.Add([this] { CloseBtnOnClick(); }, handle());
}

void ClubPopup::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    if (Anim) Anim->OpentAnim();
    bars_.Show(CoinsBar, HeartBar);
    FillList();
    CheckSuggest();
}

void ClubPopup::FillList() {
    StaticDataManager* statics = StaticDataManager::Ins();
    if (!statics || !content) return;
    GridContent::FillRows(*content, itemPetClubTemplate, statics->petData.listPet, listItemPetClub, kTypeName,
                          kListBottomMargin);
}

void ClubPopup::CheckSuggest() {
    DynamicDataManager* data = DynamicDataManager::Ins();
    // Without the store the balance counts as 0, so no row with a price above 0 is suggested.
    const int hearts = data ? data->NumHeart() : 0;
    for (ItemPetClub* row : listItemPetClub) {
        // A balance equal to the price is enough: with 50 hearts a pet at 50 is suggested and one
        // at 51 is not.
        if (row->state == ItemPetStage::Sold || hearts < row->price)
            row->UnSuggestBuy();
        else
            row->SuggestBuy();
    }
}

void ClubPopup::CloseBtnOnClick() {
    // Taps during a slide are dropped; a second close would kill the running slide and start it
    // over.
    if (Anim && Anim->isAnimPlaying) return;
    AnimPopup::SlideOutThen(Anim, [this] {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
        CloseSelf();
    });
}

}  // namespace game
