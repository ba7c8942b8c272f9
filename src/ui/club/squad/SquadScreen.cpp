/*
 * Shows the account's players as pages of reused cards, and turns taps, tabs, searches and
 * releases into changes of a SquadList. InitSquad builds the list and one card for each place on a
 * page; ReassignCards then binds the players of the current page to those cards. UpdateDisplay
 * sorts before rebinding, or shows a notice when the list is empty. Each rebind hides the card
 * container, and Update brings it back after a short wait. Bus listeners and cards are set up in
 * OnEnable and dropped in OnDisable.
 */
#include "ui/club/squad/SquadScreen.h"

#include "app/account/GVXAccount.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/SquadSearchModals.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/TabSelection.h"

#include <algorithm>
#include <cmath>

namespace GVX {

namespace {

// The "All" button is not among these: it is wired once in Awake and does not switch between
// selecting and deselecting.
constexpr CardConstants::PlayerCardType Tabs[] = {
    CardConstants::PlayerCardType::Silver, CardConstants::PlayerCardType::Green,
    CardConstants::PlayerCardType::Blue,   CardConstants::PlayerCardType::Purple,
    CardConstants::PlayerCardType::Gold,   CardConstants::PlayerCardType::CaptainCard,
};

// The result is the name of the button's child object under "CardTypeFilters", so it has to match
// the layout.
const char* tabName(CardConstants::PlayerCardType t) {
    switch (t) {
        case CardConstants::PlayerCardType::Silver: return "Silver";
        case CardConstants::PlayerCardType::Green: return "Green";
        case CardConstants::PlayerCardType::Blue: return "Blue";
        case CardConstants::PlayerCardType::Purple: return "Purple";
        case CardConstants::PlayerCardType::Gold: return "Gold";
        default: return "CaptainCard";
    }
}

// The grid of a page: eight cards a row.
constexpr int Columns = 8;
constexpr float CardW = 150, CardH = 200, GapX = 34, GapY = 14;

}  // namespace

// A missing parent gives null for the parts below it, because the lookups accept a null root.
// Users of these members therefore test them first.
void SquadScreen::findReferences() {
    GameObject* root = gameObject();
    cardContainer = ScreenParts::Object(root, "CardCollection/SquadContainer/ScrollView/Viewport/SquadPanel");
    filterBar = ScreenParts::Object(root, "CardCollection/FilterBar");
    squadContainer = ScreenParts::Object(root, "CardCollection/SquadContainer");
    noPlayersTextObject = ScreenParts::Object(cardContainer.get(), "NoPlayersText");
    GameObject* bar = filterBar.get();
    advancedSearchBtn = ScreenParts::Button(bar, "AdvancedSearchButton");
    nextPageBtn = ScreenParts::Button(bar, "NextPageButton");
    prevPageBtn = ScreenParts::Button(bar, "PrevPageButton");
    sellPlayersBtn = ScreenParts::Button(bar, "SellPlayersButton");
    cardNoText = ScreenParts::Text(bar, "NumberofPlayers");
    pagesText = ScreenParts::Text(bar, "NumberofPages");
    cardFilters = ScreenParts::Object(bar, "CardTypeFilters");
    dropDownFilter = ScreenParts::Object(bar, "SquadButtons");
    cardFilterTabs = cardFilters ? cardFilters->GetComponent<TabSelection>() : nullptr;
}

void SquadScreen::Awake() {
    SetupScreen();
    findReferences();
    if (cardFilterTabs)
        if (ui::Button* all = ScreenParts::Button(cardFilters.get(), "All")) cardFilterTabs->SetInitialButton(all);
    if (nextPageBtn) nextPageBtn->onClick.AddListener([this] { TurnPage(UIConstants::PageDir::Next); });
    if (prevPageBtn) prevPageBtn->onClick.AddListener([this] { TurnPage(UIConstants::PageDir::Prev); });
    if (sellPlayersBtn)
        sellPlayersBtn->onClick.AddListener([] {
            if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::SquadCapSell);
        });
    // The options are built at the tap and carry the whole squad, not the shown part, so a new
    // search is not limited by an earlier filter.
    if (advancedSearchBtn)
        advancedSearchBtn->onClick.AddListener(
            [this] { ScreenParts::Bus().Emit(AdvancedSearchModalOpts(list.allPlayers, advancedSearchCritera)); });
    // The order chooser's options 0 to 3.
    for (int option = 0; option < 4; ++option)
        if (ui::Button* b = ScreenParts::Button(dropDownFilter.get(), std::to_string(option)))
            b->onClick.AddListener([this, option] { UpdateDisplay(static_cast<Order>(option)); });
    if (ui::Button* all = ScreenParts::Button(cardFilters.get(), "All"))
        all->onClick.AddListener([this] { ShowAllTab(); });
    for (CardType t : Tabs) wireTab(t);
    if (noPlayersTextObject)
        if (auto* t = noPlayersTextObject->GetComponent<ui::Text>())
            t->text = ToUpperText(Translation::GetText("gvx-noplayersavailable"));
}

void SquadScreen::Start() {
    BackBtnFunc = UIConstants::BackBtnType::ReturnLandingScreen;
    // The order is read when the reload runs, so it follows the latest choice.
    ReloadDel = [this] { UpdateDisplay(list.currentOrder); };
}

ui::Button* SquadScreen::tabButton(CardType tab) const { return ScreenParts::Button(cardFilters.get(), tabName(tab)); }

// Puts a tab into its unselected state: a tap selects it and its marker is off. Old listeners go
// first, as the button may still carry the deselecting one or an earlier copy of this one.
void SquadScreen::wireTab(CardType tab) {
    ui::Button* b = tabButton(tab);
    if (!b) return;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([this, tab] { SelectTab(tab); });
    ScreenParts::SetActive(b->gameObject(), "Selected", false);
}

// Without a tab component the count is zero, so each tab result replaces the list and none are
// combined.
std::size_t SquadScreen::selectedTabs() const { return cardFilterTabs ? cardFilterTabs->selectedButton.size() : 0; }

bool SquadScreen::anyTabOrSearch() const { return selectedTabs() > 0 || !advancedSearchCritera.NoFilters; }

void SquadScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // Build lowers this number to the squad's size, so it is restored before each new build.
    // Otherwise a visit with 10 players would leave later visits at 10 a page even after the squad
    // grew.
    list.cardsPerPage = PageSize;
    advancedSearchCritera = AdvancedSearchCritera{};
    // The flag pairs adding with removing, so a repeated enable does not register the handlers
    // twice.
    if (!listening_) {
        EventManager& bus = ScreenParts::Bus();
        bus.AddListener(this, &SquadScreen::OnPlayerRemoved);
        bus.AddListener(this, &SquadScreen::ResetCardList);
        bus.AddListener(this, &SquadScreen::DisplayFilteredCards);
        bus.AddListener(this, &SquadScreen::SaveSearchCritera);
        bus.AddListener(this, &SquadScreen::SetTranslations);
        bus.AddListener(this, &SquadScreen::GoToSpecificPlayerPage);
        bus.AddListener(this, &SquadScreen::RefreshScreen);
        listening_ = true;
    }
    InitSquad();
    // Sent after the listeners are added, because this screen's own SetTranslations writes the
    // counter and the order labels in answer to it.
    ScreenParts::Bus().Emit(UpdateTranslations{});
    if (cardFilterTabs) cardFilterTabs->ClearAllTabs();
}

void SquadScreen::OnDisable() {
    if (listening_) {
        // Sent while this screen still listens: its own SaveSearchCritera then resets the tab
        // buttons and the stored search.
        ScreenParts::Bus().Emit(AdvancedSearchCritera{});
        EventManager& bus = ScreenParts::Bus();
        bus.RemoveListener(this, &SquadScreen::OnPlayerRemoved);
        bus.RemoveListener(this, &SquadScreen::ResetCardList);
        bus.RemoveListener(this, &SquadScreen::DisplayFilteredCards);
        bus.RemoveListener(this, &SquadScreen::SaveSearchCritera);
        bus.RemoveListener(this, &SquadScreen::SetTranslations);
        bus.RemoveListener(this, &SquadScreen::GoToSpecificPlayerPage);
        bus.RemoveListener(this, &SquadScreen::RefreshScreen);
        listening_ = false;
    }
    destroyPool();
    if (cardFilterTabs) cardFilterTabs->ClearAllTabs();
}

// Must come before InitSquad whenever cards exist, since InitSquad appends to the pool without
// clearing it.
void SquadScreen::destroyPool() {
    for (const auto& card : cardInstances)
        if (card) Object::Destroy(card->gameObject());
    cardInstances.clear();
}

void SquadScreen::InitSquad() {
    squadInitialised = false;
    // The page size goes in as the wish and comes back no larger than the squad, so the loop below
    // makes no card that could not be filled.
    list.Build(ScreenParts::Account().GetPlayersByRatingDescending(), list.cardsPerPage);
    for (CardType t : Tabs)
        if (ui::Button* b = tabButton(t)) b->SetInteractable(true);
    // Done before the container check, so the page buttons and number are right even in a template
    // without a container.
    CheckPageIndex();
    if (!cardContainer) return;
    cardContainer->SetActive(false);
    for (std::int32_t k = 0; k < list.cardsPerPage; ++k) {
        PlayerCardView* card = BuildPlayerCard(CardConstants::CardSize::Small, cardContainer->transform());
        if (!card) break;
        card->gameObject()->name = "Card" + std::to_string(k);
        if (auto* rt = card->GetComponent<ui::RectTransform>()) {
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            rt->SetSizeDelta({CardW, CardH});
            // Places count from the top left, with y falling downwards. Card 9 is column 1 of row
            // 1: x is 34 + 184 = 218 and y is -14 - 214 = -228.
            rt->SetAnchoredPosition({GapX + static_cast<float>(k % Columns) * (CardW + GapX),
                                     -GapY - static_cast<float>(k / Columns) * (CardH + GapY)});
        }
        card->gameObject()->SetActive(false);
        cardInstances.emplace_back(card);
    }
    ReassignCards();
    squadInitialised = true;
}

PlayerCardView* SquadScreen::Card(std::size_t k) const {
    return k < cardInstances.size() ? cardInstances[k].get() : nullptr;
}

// Binds the pool to the current page without making or destroying cards. It neither sorts nor
// filters, so the list must be in its final order beforehand.
void SquadScreen::ReassignCards() {
    squadInitialised = false;
    if (cardContainer) cardContainer->SetActive(false);
    const std::vector<Player> source = list.Source(anyTabOrSearch());
    GVXAccount& account = ScreenParts::Account();
    for (std::size_t k = 0; k < cardInstances.size(); ++k) {
        PlayerCardView* card = cardInstances[k].get();
        if (!card) continue;
        // With 24 cards a page, card 3 of page index 2 shows player 51. An index past the end of
        // the source hides the card, as on a part-filled last page.
        const std::size_t index = static_cast<std::size_t>(list.cardsPerPage * list.currentPageIndex) + k;
        const bool shown = index < source.size();
        if (shown) {
            const Player player = source[index];
            // The listener holds its own copy of the player, because the source list ends with
            // this call while the card can be tapped long after.
            card->OverrideOnclick([this, player] {
                profileRequested = player.PlayerID;
                ScreenParts::Bus().Emit(PlayerProfileModalOpts(player, false));
            });
            card->InitUsersPlayerCard(player);
            // Being shown on a page ends a player's time on the new list. The ID is removed after
            // the card is bound, so it is still listed while the card is set up.
            std::erase(account.newPlayersIDsList, player.PlayerID);
        }
        card->gameObject()->SetActive(shown);
    }
    list.maxPages = list.PagesOf();
    // A release or filter can leave the page index past the end. TurnPage steps back one page and
    // calls this method again until the page exists: at index 2 with 30 players left and 24 a
    // page, there are 2 pages, so it settles on index 1. It ends at index 0 at the latest, as
    // there is at least one page. The inner call has finished the work, hence the return.
    if (list.maxPages < list.currentPageIndex + 1) {
        TurnPage(UIConstants::PageDir::Prev);
        return;
    }
    CheckPageIndex();
    // Each rebind starts the wait afresh, so quick page turns keep the cards hidden until the last
    // one is done.
    hiddenFor_ = RebindHiddenSeconds;
}

void SquadScreen::Update() {
    // Acts once, on the frame the wait runs out; at zero or below there is nothing pending.
    if (hiddenFor_ > 0) {
        hiddenFor_ -= Time::deltaTime();
        if (hiddenFor_ <= 0) {
            if (cardContainer && !goingToPlayerOnceInitialized) cardContainer->SetActive(true);
            squadInitialised = true;
        }
    }
    BaseScreenUI::Update();
}

// Counts the players on the account, not those shown, so a tab or search leaves the number alone.
void SquadScreen::setCounter(const std::string& separator) {
    if (cardNoText)
        cardNoText->text = Translation::GetText("gvx-players") +
                           std::to_string(ScreenParts::Account().GetNumberOfPlayersOnAccount()) + separator +
                           std::to_string(SquadCap);
}

void SquadScreen::UpdateDisplay(Order order) {
    // An order chosen while the list is empty is not recorded, because Organise is skipped.
    if (!list.filteredPlayers.empty()) {
        if (noPlayersTextObject) noPlayersTextObject->SetActive(false);
        list.Organise(order);
        ReassignCards();
    } else if (cardContainer) {
        // The no-players text is a child of this container too, so the loop switches it off and it
        // has to be switched on afterwards.
        for (Transform* child : cardContainer->transform()->children()) child->gameObject()->SetActive(false);
        if (noPlayersTextObject) noPlayersTextObject->SetActive(true);
    }
    setCounter("/");
}

// Only the lower end is held here. A step past the last page is undone by ReassignCards, which
// turns back.
void SquadScreen::TurnPage(UIConstants::PageDir direction) {
    list.currentPageIndex += direction == UIConstants::PageDir::Next ? 1 : -1;
    list.currentPageIndex = std::max(list.currentPageIndex, 0);
    ReassignCards();
}

void SquadScreen::CheckPageIndex() {
    if (prevPageBtn) prevPageBtn->SetInteractable(list.currentPageIndex != 0);
    // The index counts from zero, so the last of 3 pages is index 2. With a single page both
    // buttons are off.
    if (nextPageBtn) nextPageBtn->SetInteractable(list.maxPages - 1 != list.currentPageIndex);
    UpdatePageNumber();
}

void SquadScreen::UpdatePageNumber() {
    if (pagesText)
        pagesText->text = Translation::GetText("gvx-pages") + " " + std::to_string(list.currentPageIndex + 1) +
                          " / " + std::to_string(list.maxPages);
}

void SquadScreen::SelectTab(CardType tab) {
    ui::Button* b = tabButton(tab);
    // Has to come before the result is shown: ShowResult decides between replacing and appending
    // by the number of selected tabs, this one included.
    if (cardFilterTabs && b) cardFilterTabs->OnTabClick(b);
    if (b) {
        // The button's single listener is swapped, so the next tap undoes this one. DeselectTab
        // swaps it back.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, tab] { DeselectTab(tab); });
        ScreenParts::SetActive(b->gameObject(), "Selected", true);
    }
    // Tabs and searches do not combine: choosing a tab drops the stored search.
    advancedSearchCritera = AdvancedSearchCritera{};
    DisplayFilteredCards(OnSquadPageCardsFiltered(list.ResultOf(tab)));
}

void SquadScreen::DeselectTab(CardType tab) {
    ui::Button* b = tabButton(tab);
    if (cardFilterTabs && b) cardFilterTabs->OnTabClick(b);
    if (b) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, tab] { SelectTab(tab); });
        ScreenParts::SetActive(b->gameObject(), "Selected", false);
    }
    // The count is taken after the tab has left the selection. With Silver and Gold on,
    // deselecting Gold leaves 1 and removes the gold cards; deselecting Silver then leaves 0 and
    // brings back the whole squad.
    list.RemoveTab(tab, selectedTabs());
    UpdateDisplay(list.currentOrder);
}

void SquadScreen::ShowAllTab() {
    list.ShowAll();
    // ShowAll copies the squad in its built order, so the chosen order has to be applied again.
    UpdateDisplay(list.currentOrder);
}

// Serves results arriving on the bus as well as SelectTab, which calls it directly. The page index
// is kept, and ReassignCards lowers it if the new list is shorter.
void SquadScreen::DisplayFilteredCards(const OnSquadPageCardsFiltered& e) {
    list.ShowResult(e.SearchedPlayers, selectedTabs());
    UpdateDisplay(list.currentOrder);
}

// Listeners and selection are reset together; otherwise a button could be set to deselect a tab
// that is no longer counted.
void SquadScreen::ClearTabSelection() {
    for (CardType t : Tabs) wireTab(t);
    if (cardFilterTabs) cardFilterTabs->ClearAllTabs();
}

void SquadScreen::SaveSearchCritera(const AdvancedSearchCritera& e) {
    // With no tab left selected, the next result replaces the shown list instead of being added to
    // it.
    ClearTabSelection();
    advancedSearchCritera = e;
}

void SquadScreen::ResetCardList(const OnSquadPageCardReset& e) {
    list.currentPageIndex = 0;
    // The players are shown in the order the event gives, since this path rebinds without sorting.
    list.filteredPlayers = e.Players;
    advancedSearchCritera = AdvancedSearchCritera{};
    ReassignCards();
}

void SquadScreen::OnPlayerRemoved(const OnPlayerReleased& e) {
    list.Release(e.Player.PlayerID);
    ReassignCards();
    // With a tab or search active an empty list stays empty, so the notice is needed. Without one,
    // Source falls back to the whole squad and cards are still shown.
    if (list.filteredPlayers.empty() && anyTabOrSearch() && noPlayersTextObject) noPlayersTextObject->SetActive(true);
}

void SquadScreen::RefreshScreen(const RefreshCardsCount&) {
    destroyPool();
    InitSquad();
    // The rebuilt list shows the whole squad, so no tab may stay marked as selected.
    ClearTabSelection();
}

void SquadScreen::SetTranslations(const UpdateTranslations&) {
    setCounter(" / ");
    UpdatePageNumber();
    // A key's place is the number of its order in PresetOrder, 0 to 3, and also the name of the
    // option's child object. Changing the sequence here would mislabel the options.
    const char* keys[] = {"Squad-Rating", "nationality", "facilities-upgrade", "position"};
    for (int option = 0; option < 4; ++option)
        ScreenParts::SetKey(dropDownFilter.get(), std::to_string(option) + "/ButtonText", keys[option]);
}

void SquadScreen::GoToSpecificPlayerPage(const OnSquadOpenAtSpecificPlayer& e) {
    const std::vector<Player>& source = list.filteredPlayers.empty() ? list.allPlayers : list.filteredPlayers;
    std::int32_t index = 0;
    // The position counts from 1, so 0 is left to mean not found, which leads to the first page.
    for (std::size_t i = 0; i < source.size(); ++i)
        if (source[i].PlayerID == e.PlayerID) index = static_cast<std::int32_t>(i) + 1;
    goingToPlayerOnceInitialized = true;
    std::int32_t page = 1;
    list.currentPageIndex = 0;
    // At 24 a page, position 48 stops at page index 1, since 48 < 48 is false, while position 49
    // goes on to index 2.
    while (page * list.cardsPerPage < index) {
        ++page;
        ++list.currentPageIndex;
    }
    ReassignCards();
    goingToPlayerOnceInitialized = false;
}

}  // namespace GVX
