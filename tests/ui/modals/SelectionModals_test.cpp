// The single-choice lists (nationality, league), the rating range picker and
// the moderation modals, each opened by its record from its shipped layout:
// which rows a squad offers, what a press and the confirm send, how the two
// sliders hold each other, and the moderation texts.
#include "support/FreshStaticData.h"
#include "support/MenuShellScene.h"

#include "app/core/UserNameChecker.h"
#include "app/events/AppEvents.h"
#include "platform/Preferences.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/RatingSliderModal.h"
#include "ui/widgets/AnimationsHelper.h"

#include <gtest/gtest.h>

using namespace GVX;
using M = UIConstants::Modal;

namespace {

// Keeps every event sent rather than the last one, so comparing with a one-element list also
// proves that the confirm sent exactly once.
struct Caught {
    std::vector<std::int32_t> countries, leagues;
    std::vector<std::pair<float, float>> ranges;
    void country(const SearchCountryCriteraSet& e) { countries.push_back(e.CountryCode); }
    void league(const SearchLeagueCriteraSet& e) { leagues.push_back(e.LeagueCode); }
    void range(const RatingSliderCriteraSet& e) { ranges.emplace_back(e.LowerSliderVal, e.UpperSliderVal); }
};

// Fills the static data with three nations and two leagues and listens for the three criteria
// events. Static data outlives a test, so the destructor resets it; otherwise the leagues, which
// are appended, would pile up from test to test.
struct SelectionModals : shelltest::MenuShellScene {
    Caught caught;
    SelectionModals() {
        bus().AddListener(&caught, &Caught::country);
        bus().AddListener(&caught, &Caught::league);
        bus().AddListener(&caught, &Caught::range);
        struct Nation {
            std::int32_t id;
            const char* nationality;
        };
        // The IDs are given out of order, and ascending ID (12 English, 40 Brazilian, 77 Scottish)
        // differs from alphabetical order, so a list sorted by name would fail.
        for (const Nation n : {Nation{40, "Brazilian"}, Nation{12, "English"}, Nation{77, "Scottish"}}) {
            CountryData& c = StaticData::Countries[n.id];
            c.ID = n.id;
            c.CountryID = std::to_string(n.id);
            c.Nationality = n.nationality;
        }
        for (const auto& [id, name] : {std::pair{3, "Harbour League"}, std::pair{9, "Coast Division"}}) {
            DataPackClasses::Leaguedata league;
            league.RealLeagueID = id;
            league.Name = name;
            StaticData::ParsedLeagueData.push_back(league);
        }
    }
    ~SelectionModals() override {
        // Each removal pairs the same object and method as its AddListener. It happens here
        // because caught is destroyed right after this body, and the bus must not be left pointing
        // at it.
        bus().RemoveListener(&caught, &Caught::country);
        bus().RemoveListener(&caught, &Caught::league);
        bus().RemoveListener(&caught, &Caught::range);
        ResetStaticData();
    }
    // An owned footballer of a nation and a league.
    void Owned(std::int32_t id, std::int32_t country, std::int32_t league) {
        // The footballer goes into both the static data and the customer's squad. The fields are
        // set first because Player is built from p. A league of -1 stands for no league.
        PlayerData& p = StaticData::PlayerDataDict[id];
        p.PlayerID = id;
        p.CountryDataID = country;
        p.LeagueID = league;
        CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_Players[id] = Player(p);
    }
    // Opens a list through the bus, as a screen would. The modal, the object name and T must all
    // mean the same list; selected is the pre-selected ID, with 0 for none.
    template <class T>
    T& Open(M modal, const char* name, std::int32_t selected) {
        bus().Emit(FilterSelectModalOpts(modal, selected));
        GameObject* go = Find(shell().ModalPanel.get(), name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<T>();
    }
    // The rows come in filterButtons order, which matches dataIDs index by index: text 0 belongs
    // to ID 0.
    static std::vector<std::string> RowTexts(const FilterSelectModal& list) {
        std::vector<std::string> out;
        for (const auto& b : list.filterButtons) out.push_back(list.GetTextElement(b->gameObject())->text);
        return out;
    }
    static std::vector<bool> Highlights(const FilterSelectModal& list) {
        std::vector<bool> out;
        // A row without a highlight object counts as unlit, which keeps the result aligned with
        // the rows.
        for (const auto& h : list.buttonHighlights) out.push_back(h && h->activeSelf());
        return out;
    }
    // The lower value comes first, then the upper. They may lie outside the sliders' own range.
    RatingSliderModal& OpenSliders(float first, float second) {
        bus().Emit(RatingSliderModalOpts(first, second));
        return *Find(shell().ModalPanel.get(), "RatingSliderModal")->GetComponent<RatingSliderModal>();
    }
    static std::string TextOf(GameObject* modal, const char* path) {
        return Find(modal, path)->GetComponent<ui::Text>()->text;
    }
};

}  // namespace

TEST_F(SelectionModals, TheNationalityListOffersEachNationOfTheSquadOnceInAscendingOrder) {
    // Four players but three nations: players 2 and 4 share nation 12, which must give one row.
    // Player 4 has no league, which does not matter to this list.
    Owned(1, 77, 3);
    Owned(2, 12, 3);
    Owned(3, 40, 9);
    Owned(4, 12, -1);
    auto& list = Open<CountrySelectModal>(M::CountrySelect, "CountrySelectModal", 40);
    EXPECT_EQ(list.dataIDs, (std::vector<std::int32_t>{12, 40, 77}));
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"ENGLISH", "BRAZILIAN", "SCOTTISH"}));
    EXPECT_EQ(TextOf(list.gameObject(), "Modal_Template/TopPanel/Text"), "Select Nationality");
    EXPECT_EQ(TextOf(list.gameObject(), "Modal_Template/Buttons/Primary/ButtonText"), "Confirm");
    // The result is a position in dataIDs, so 77 gives 2; an ID that is not listed gives -1.
    EXPECT_EQ(list.GetIndexFromNation(77), 2);
    EXPECT_EQ(list.GetIndexFromNation(5), -1);
    // The pre-selected nation is highlighted; a press moves the choice, a second press clears it.
    struct Step {
        // press is a row index while selected is a nation ID, 0 meaning nothing chosen.
        std::size_t press;
        std::int32_t selected;
        std::vector<bool> lit;
    };
    EXPECT_EQ(Highlights(list), (std::vector<bool>{false, true, false}));
    // The steps build on one another: row 2 selects 77, row 2 again clears to 0, then row 0
    // selects 12, which is what the confirm below sends.
    for (const Step& s : {Step{2, 77, {false, false, true}}, Step{2, 0, {false, false, false}},
                          Step{0, 12, {true, false, false}}}) {
        list.filterButtons[s.press]->onClick.Invoke();
        EXPECT_EQ(list.selectedItem, s.selected);
        EXPECT_EQ(Highlights(list), s.lit);
    }
    list.confirmBtn->onClick.Invoke();
    EXPECT_EQ(caught.countries, (std::vector<std::int32_t>{12}));
    EXPECT_FALSE(modals().CheckModalActive(M::CountrySelect));
}

TEST_F(SelectionModals, TheLeagueListLeavesOutPlayersWithoutALeagueAndSendsZeroWhenCleared) {
    // Players 1 and 4 share league 9 and player 2 has none, so only 3 and 9 remain.
    Owned(1, 77, 9);
    Owned(2, 12, -1);
    Owned(3, 40, 3);
    Owned(4, 40, 9);
    auto& list = Open<LeagueSelectModal>(M::LeagueSelect, "LeagueSelectModal", 3);
    EXPECT_EQ(list.dataIDs, (std::vector<std::int32_t>{3, 9}));
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"HARBOUR LEAGUE", "COAST DIVISION"}));
    EXPECT_EQ(TextOf(list.gameObject(), "Modal_Template/TopPanel/Text"), "SELECT LEAGUE");
    EXPECT_EQ(Highlights(list), (std::vector<bool>{true, false}));
    // Row 0 is the pre-selected league 3, so this press clears it, and the confirm still sends an
    // event, carrying 0.
    list.filterButtons[0]->onClick.Invoke();
    list.confirmBtn->onClick.Invoke();
    EXPECT_EQ(caught.leagues, (std::vector<std::int32_t>{0})) << "the pre-selected league was deselected";
}

TEST_F(SelectionModals, AnEmptySquadOffersNoRowsAndThePreSelectedChoiceStands) {
    // Nation 12 exists in the static data but no player of it is owned, so it has no row. The
    // selection is held apart from the rows and survives that.
    auto& list = Open<CountrySelectModal>(M::CountrySelect, "CountrySelectModal", 12);
    EXPECT_TRUE(list.dataIDs.empty());
    EXPECT_TRUE(list.filterButtons.empty());
    list.confirmBtn->onClick.Invoke();
    EXPECT_EQ(caught.countries, (std::vector<std::int32_t>{12})) << "the choice the opener gave stands";
}

TEST_F(SelectionModals, TheRatingSlidersShowWhatWasAskedButConfirmTheirOwnRange) {
    struct Case {
        float first, second;
        std::string firstText, secondText;
        std::pair<float, float> sent;
    };
    // The texts show the numbers asked for, while the confirm sends what the sliders hold. Asked
    // for 40 to 120, the sliders stop at their ends, 50 and 99; 70.4 is shown as it is but sent as
    // 70.
    const Case cases[] = {
        {40, 120, "40", "120", {50, 99}},
        {60, 85, "60", "85", {60, 85}},
        {70.4f, 99, "70.4", "99", {70, 99}},  // whole-number sliders
    };
    for (const Case& c : cases) {
        RatingSliderModal& modal = OpenSliders(c.first, c.second);
        EXPECT_EQ(TextOf(modal.gameObject(), "Modal_Template/TopPanel/Text"), "Rating");
        EXPECT_EQ(modal.firstSliderText->text, c.firstText);
        EXPECT_EQ(modal.secondSliderText->text, c.secondText);
        modal.confirmBtn->onClick.Invoke();
        // Stops the test here if nothing was sent, since back() on an empty vector is undefined.
        ASSERT_FALSE(caught.ranges.empty());
        EXPECT_EQ(caught.ranges.back(), c.sent) << c.first << " " << c.second;
        EXPECT_FALSE(modals().CheckModalActive(M::RatingSlider));
        // Lets a frame pass after the close before the next modal of the same name is opened and
        // looked up.
        frame();
    }
}

TEST_F(SelectionModals, TheLowerRatingNeverPassesTheUpper) {
    RatingSliderModal& modal = OpenSliders(70, 80);
    // Dragging the upper below the lower takes the lower down with it.
    modal.secondSlider->SetValue(65);
    // The lower slider stood at 70 and follows the upper to 65, so the range shrinks to a single
    // value rather than turning over.
    EXPECT_EQ(modal.firstSlider->value(), 65);
    EXPECT_EQ(modal.firstSliderText->text, "65");
    EXPECT_EQ(modal.secondSliderText->text, "65");
    // Moving the lower above the upper snaps it back.
    modal.firstSlider->SetValue(90);
    // 90 is above the upper's 65, so the lower goes back to 65; the upper does not move up to meet
    // it.
    EXPECT_EQ(modal.firstSlider->value(), 65);
    EXPECT_EQ(modal.lowerSliderValue, 65);
    // The upper must be raised first: with it still at 65, setting the lower to 72 would snap back
    // to 65.
    modal.secondSlider->SetValue(95);
    modal.firstSlider->SetValue(72);
    modal.confirmBtn->onClick.Invoke();
    EXPECT_EQ(caught.ranges, (std::vector<std::pair<float, float>>{{72, 95}}));
}

TEST_F(SelectionModals, ClosingTheSlidersWithoutConfirmSendsNothingAndResetsTheRange) {
    RatingSliderModal& modal = OpenSliders(70, 80);
    ui::Slider* first = modal.firstSlider.get();
    ui::Slider* second = modal.secondSlider.get();
    modal.closeModalBtn->onClick.Invoke();
    // No frame runs between the press and these reads, so the reset to the full range, 50 to 99,
    // has to happen in the close itself.
    EXPECT_EQ(first->value(), 50);
    EXPECT_EQ(second->value(), 99);
    EXPECT_TRUE(caught.ranges.empty());
    EXPECT_FALSE(modals().CheckModalActive(M::RatingSlider));
    frame();
    // A closing animation's last frame closes it the same safe way.
    RatingSliderModal& again = OpenSliders(70, 80);
    // The helper sits on the modal's own object and its trigger is called directly, so no
    // animation has to play.
    again.gameObject()->AddComponent<AnimationsHelper>()->TriggerCloseModal();
    EXPECT_EQ(again.firstSlider->value(), 50);
    EXPECT_FALSE(modals().CheckModalActive(M::RatingSlider));
}

TEST_F(SelectionModals, TheModerationModalsSayWhatHappened) {
    modals().ShowModal(M::Banned);
    GameObject* banned = Find(shell().ModalPanel.get(), "BannedModal");
    ASSERT_NE(banned, nullptr);
    EXPECT_EQ(TextOf(banned, "Modal_Template/TopPanel/Text"), "BANNED");
    EXPECT_EQ(TextOf(banned, "Modal_Template/Content/ContentText"), "THIS ACCOUNT HAS BEEN BANNED");
    modals().CloseAllModal();
    frame();
    // A banned word in a field names the field and empties it.
    struct Case {
        const char* label;
        std::string says;
    };
    // The listed word is lower case and the field holds "RUDE", so the match must ignore case.
    StaticData::BannedWords = {"rude"};
    for (const Case& c : {Case{"gvx-stadium-name", "The stadium name contains a word that is not allowed."},
                          Case{"gvx-club-name", "The club name contains a word that is not allowed."},
                          Case{"gvx-clan-description", "The clan description contains a word that is not allowed."}}) {
        std::string field = "Very RUDE Park";
        // False means the text was refused. The text is passed as a copy because the callback
        // empties field, and the check should not lose what it is reading.
        EXPECT_FALSE(UserNameChecker::CheckBannedWordFromInputField([&] { field.clear(); }, c.label, std::string(field)));
        EXPECT_EQ(field, "");
        GameObject* modal = Find(shell().ModalPanel.get(), "BannedWordModal");
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(TextOf(modal, "Modal_Template/Content/ContentText"), c.says);
        // Closed in each pass so that the next label's modal is the one found, not this one with
        // its old text.
        modals().CloseAllModal();
        frame();
    }
}

TEST_F(SelectionModals, ALanguageChangeRelabelsTheTextsTheseModalsMadeInCode) {
    // Holds only the keys this test reads. Writing the file changes nothing on show until it is
    // loaded below.
    data.write("Translation_File_es_ES", R"({ "banned": "Prohibido", "you-are-banned": "Cuenta prohibida",
        "nat-Brazil": "Brasileño", "gvx-nationality-select": "Elige nacionalidad" })");
    Owned(1, 40, 3);
    auto& list = Open<CountrySelectModal>(M::CountrySelect, "CountrySelectModal", 0);
    // Opened over the list, so both modals are open when the language changes and both must take
    // the new texts.
    modals().ShowModal(M::Banned);
    GameObject* banned = Find(shell().ModalPanel.get(), "BannedModal");
    // The order matters: the preference picks the file, the load reads it, and only then does the
    // event make the open modals fetch their texts again.
    Preferences::SetString("PrefLang", "es_ES");
    Translation::LoadTranslationFromFile();
    bus().Emit(UpdateTranslations());
    EXPECT_EQ(TextOf(banned, "Modal_Template/TopPanel/Text"), "PROHIBIDO");
    EXPECT_EQ(TextOf(banned, "Modal_Template/Content/ContentText"), "CUENTA PROHIBIDA");
    // Rows are put in upper case after translation, and that has to work beyond ASCII: "ñ" becomes
    // "Ñ". The list's title keeps the case of its translation.
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"BRASILEÑO"}));
    EXPECT_EQ(TextOf(list.gameObject(), "Modal_Template/TopPanel/Text"), "Elige nacionalidad");
}

TEST_F(SelectionModals, TheCodeOfConductShowsItsRulesInParagraphsAndItsAcceptOnlyCloses) {
    modals().ShowModal(M::CodeOfConduct);
    GameObject* modal = Find(shell().ModalPanel.get(), "CodeOfConductModal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(TextOf(modal, "Modal_Template/TopPanel/Text"), "Clan Code of Conduct");
    EXPECT_EQ(TextOf(modal, "Modal_Template/Content/x_Button_Primary/ButtonText"), "I Accept");
    const std::string body =
        TextOf(modal, "Modal_Template/Content/ScrollView/Viewport/OptionsPanel/CoCContainer/TextContainer/TextBoxArea");
    // The text marks its line breaks with {NewLine}; none may be left on show.
    EXPECT_EQ(body.find("{NewLine}"), std::string::npos);
    // rfind with position 0 tests only the start of the body, so the later rules can change
    // without breaking this. The blank line between rules is part of the match.
    EXPECT_EQ(body.rfind("Be respectful to every manager in your clan.\n\nKeep names", 0), 0u) << body;
    // Read before the press to show that accepting leaves the language preference as it was.
    const auto before = Preferences::GetString("PrefLang");
    Find(modal, "Modal_Template/Content/x_Button_Primary")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(modals().CheckModalActive(M::CodeOfConduct));
    EXPECT_EQ(Preferences::GetString("PrefLang"), before);
}
