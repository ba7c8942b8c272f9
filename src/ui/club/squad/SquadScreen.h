#pragma once
// The squad screen: the owned player cards as small cards, at most 24 a
// page, from a pool of card objects made when the squad is built and only
// rebound afterwards to the players of the current page. The user orders
// the list, narrows it with colour tabs (several combine), turns pages,
// taps a card for the player's profile and opens the squad-cap sale; a
// counter shows the owned players against the cap of 500. The dialogs talk
// to it only through app-bus events while it is shown.
#include "app/events/AppEvents.h"
#include "ui/club/squad/SquadList.h"
#include "ui/shell/BaseScreenUI.h"

#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class PlayerCardView;
class TabSelection;

class SquadScreen : public BaseScreenUI {
public:
    using Order = UIConstants::PresetOrder;
    using CardType = CardConstants::PlayerCardType;
    static constexpr std::int32_t PageSize = 24;
    static constexpr int SquadCap = 500;
    static constexpr float RebindHiddenSeconds = 0.3f;

    SquadList list;
    Handle<GameObject> cardContainer, filterBar, squadContainer, noPlayersTextObject, cardFilters, dropDownFilter;
    Handle<ui::Button> advancedSearchBtn, nextPageBtn, prevPageBtn, sellPlayersBtn;
    Handle<ui::Text> cardNoText, pagesText;
    Handle<TabSelection> cardFilterTabs;
    std::vector<Handle<PlayerCardView>> cardInstances;
    AdvancedSearchCritera advancedSearchCritera;
    bool squadInitialised = false;
    bool goingToPlayerOnceInitialized = false;
    // The player whose profile a tap asked for last (-1: none).
    std::int32_t profileRequested = -1;

    void InitSquad();
    void ReassignCards();
    void UpdateDisplay(Order order);
    void TurnPage(UIConstants::PageDir direction);
    void CheckPageIndex();
    void UpdatePageNumber();
    void SelectTab(CardType tab);
    void DeselectTab(CardType tab);
    void ShowAllTab();
    void ClearTabSelection();
    void GoToSpecificPlayerPage(const OnSquadOpenAtSpecificPlayer&);
    void OnPlayerRemoved(const OnPlayerReleased&);
    void ResetCardList(const OnSquadPageCardReset&);
    void DisplayFilteredCards(const OnSquadPageCardsFiltered&);
    void SaveSearchCritera(const AdvancedSearchCritera&);
    void SetTranslations(const UpdateTranslations&);
    void RefreshScreen(const RefreshCardsCount&);

    // The pool card k of the page and whether it shows a player.
    PlayerCardView* Card(std::size_t k) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void findReferences();
    void wireTab(CardType tab);
    bool anyTabOrSearch() const;
    std::size_t selectedTabs() const;
    ui::Button* tabButton(CardType tab) const;
    void destroyPool();
    void setCounter(const std::string& separator);
    float hiddenFor_ = 0;
    bool listening_ = false;
};

}  // namespace GVX
