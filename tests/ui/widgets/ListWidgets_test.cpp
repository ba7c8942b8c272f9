// The list and small widgets: the pager's slices, buttons and label, the
// drop-down companion's hidden options, alternating row colours, the form
// guide, the money editor's wheels, steps, typed groups and limit, and the
// player comparison's rows and statistics.
#include "WidgetScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/widgets/AlternateRowColours.h"
#include "ui/widgets/DropDownController.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/MoneyValueEditor.h"
#include "ui/widgets/PageUI.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/PlayerComparison.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/StatisticsRowTemplate.h"
#include "ui/widgets/WidgetBuilder.h"
#include "ui/widgets/WidgetParts.h"

#include <numeric>

using namespace GVX;
using widgets::MakeImage;
using widgets::MakeRect;
using widgets::MakeText;
using widgets::Place;

namespace {

// Builds each widget's object tree by hand with the part names the widget looks up, then drives it
// through its public calls and button clicks. Pager makes a ready pager, while Editor and Wheels
// further down make a money editor and turn its digits into one string. Children are created
// before the component that uses them, and where a widget reacts in its update, a frame is stepped
// before the result is read. The comparison test ties several of these together, from player rows
// through a button press to statistics rows and a player card.
struct ListWidgets : widgettest::WidgetScene {
    // The object is inactive until both buttons, the label and the component exist, so the pager
    // becomes active with all its parts there to find.
    PageUI* Pager() {
        GameObject* go = MakeRect(canvas->transform(), "Pager", Place::At({0.5f, 0.5f}, {300, 40}));
        go->SetActive(false);
        MakeImage(go->transform(), "x_Button_Left", Place::At({0, 0.5f}, {40, 40}), {1, 1, 1, 1})
            ->gameObject()->AddComponent<ui::Button>();
        MakeImage(go->transform(), "x_Button_Right", Place::At({1, 0.5f}, {40, 40}), {1, 1, 1, 1})
            ->gameObject()->AddComponent<ui::Button>();
        MakeText(go->transform(), "PageNumber", Place::Fill(), "", 12, {1, 1, 1, 1});
        auto* pager = go->AddComponent<PageUI>();
        go->SetActive(true);
        return pager;
    }
};

}  // namespace

TEST_F(ListWidgets, ThePagersSliceButtonsAndLabel) {
    PageUI* pager = Pager();
    std::vector<int> items(31);
    // Each item equals its own index, so the front of a slice tells directly where the slice
    // starts.
    std::iota(items.begin(), items.end(), 0);
    struct Case {
        int perPage, size, page;
        std::size_t first, count;
        bool previous, next;
        std::string label;
    };
    // A page starts at (page - 1) x perPage, and the page count is the size over perPage, rounded
    // up but at least 1. So 31 items at 15 make three pages, the last with one item, and 30 items
    // make exactly two. Page 3 of 30 items at 24 would start at 48: the slice is empty, the label
    // still says 3/2, and only the previous button works.
    const Case cases[] = {
        {15, 31, 1, 0, 15, false, true, "Page 1/3"},  {15, 31, 2, 15, 15, true, true, "Page 2/3"},
        {15, 31, 3, 30, 1, true, false, "Page 3/3"},  {15, 0, 1, 0, 0, false, false, "Page 1/1"},
        {24, 30, 2, 24, 6, true, false, "Page 2/2"},  {24, 30, 3, 30, 0, true, false, "Page 3/2"},
        {15, 30, 2, 15, 15, true, false, "Page 2/2"},
    };
    for (const Case& c : cases) {
        // The page size and page number must be set before UpdateDisplay, which works out the
        // buttons and the label from them. GetDisplayedItems then cuts its slice by the same two
        // values.
        pager->SetMaxItemsPerPage(c.perPage);
        pager->currentPageNumber = c.page;
        pager->UpdateDisplay(c.size);
        const std::vector<int> list(items.begin(), items.begin() + std::min<int>(c.size, 31));
        const std::vector<int> shown = pager->GetDisplayedItems(list);
        ASSERT_EQ(shown.size(), c.count) << c.perPage << " " << c.size << " " << c.page;
        // Calling front on an empty vector is undefined, so the empty pages are checked by their
        // count alone.
        if (c.count) {
            EXPECT_EQ(shown.front(), static_cast<int>(c.first));
        }
        EXPECT_EQ(pager->previousPageButton->interactable(), c.previous);
        EXPECT_EQ(pager->nextPageButton->interactable(), c.next);
        EXPECT_EQ(pager->pageNumberText->text, c.label);
    }
    // The buttons move a page and run the owner's actions.
    int next = 0, previous = 0;
    pager->onNextPage = [&] { ++next; };
    pager->onPreviousPage = [&] { ++previous; };
    // Starts again at page 1, so the three clicks below go 2, 3 and back to 2. The last display
    // had only two pages: a click does not check the count itself. It is UpdateDisplay that
    // disables the button at the end, so an owner has to call it after each move.
    pager->ResetPageNumber();
    pager->nextPageButton->onClick.Invoke();
    pager->nextPageButton->onClick.Invoke();
    pager->previousPageButton->onClick.Invoke();
    EXPECT_EQ(pager->currentPageNumber, 2);
    EXPECT_EQ(next, 2);
    EXPECT_EQ(previous, 1);
}

TEST_F(ListWidgets, TheDropDownHidesDisabledOptionsWhenItsListOpens) {
    GameObject* go = MakeImage(canvas->transform(), "Positions", Place::At({0.5f, 0.5f}, {200, 40}), {1, 1, 1, 1})
                         ->gameObject();
    auto* dropdown = go->AddComponent<ui::Dropdown>();
    // The indexes used below follow this order, from "GK" at 0 to "Forward" at 3.
    dropdown->AddOptions(std::vector<std::string>{"GK", "Defender", "Midfielder", "Forward"});
    auto* controller = go->AddComponent<DropDownController>();
    controller->EnableOption(1, false);
    controller->EnableOption(1, false);  // twice: one entry
    controller->EnableOption(3, true);   // never disabled: nothing changes
    controller->EnableOption(std::string("Forward"), false);
    controller->EnableOption(std::string("Nobody"), false);  // no such option
    // Names and indexes lead to the same set: "Forward" is stored as 3, and an unknown name adds
    // nothing.
    EXPECT_EQ(controller->indexesToDisable, (std::vector<int>{1, 3}));

    dropdown->Show();
    frame();  // the list opened in this frame gets its hidden entries
    // The entry is asked for anew on each call and not kept, because the entries belong to a list
    // that is closed and opened again below.
    auto shown = [&](int i) { return controller->EntryOf(i)->activeSelf(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(3));
    // While open, a change shows at once.
    controller->EnableOption(1, true);
    EXPECT_TRUE(shown(1));
    // This adds the options that were still enabled, so nothing in the open list stays visible.
    controller->ToggleAllOptions(false);
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(2));
    // Closed and opened again, the set still holds.
    dropdown->Hide();
    // This frame lets the closing take effect before the list is opened a second time.
    frame();
    // With the list closed there is no entry to show or hide. Only the stored set changes, and the
    // next opening applies it.
    controller->EnableOption(0, true);
    dropdown->Show();
    frame();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(2));
}

TEST_F(ListWidgets, RowsAlternateTheirColoursAndANoDataRowHidesThem) {
    GameObject* list = MakeRect(canvas->transform(), "List", Place::Fill());
    for (int i = 0; i < 3; ++i) MakeImage(list->transform(), "Row" + std::to_string(i), Place::Fill(), {0.5f, 0.5f, 0.5f, 1});
    GameObject* noStats = MakeText(list->transform(), "NoStats", Place::Fill(), "No data", 12, {1, 1, 1, 1})->gameObject();
    // The "NoStats" child is switched off before the component is added. While it is off the rows
    // are coloured, and it is not counted as one of them.
    noStats->SetActive(false);
    auto* rows = list->AddComponent<AlternateRowColours>();
    rows->Colour1 = {1, 0, 0, 1};
    rows->Colour2 = {0, 0, 1, 1};
    rows->OriginalImage = "row";
    rows->LastImage = "lastrow";
    // This static call takes no object; it reaches the component in the scene by itself, while the
    // member call further down works on one list.
    AlternateRowColours::ApplyAlternativeRows();
    ASSERT_EQ(rows->children.size(), 3u);
    // Even positions take Colour1 and odd ones Colour2, counted from 0.
    const Color expected[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* image = rows->children[i]->GetComponent<ui::Image>();
        EXPECT_EQ(image->color, expected[i]);
        // The last row gets its own sprite but keeps its place in the colour pattern.
        EXPECT_EQ(image->sprite, i == 2 ? "lastrow" : "row");
    }
    noStats->SetActive(true);
    AlternateRowColours::ApplyAlternativeRows();
    EXPECT_TRUE(rows->NoStats);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(widgets::PartObject(list->transform(), "Row" + std::to_string(i))->activeSelf());
    // It stays so, even with the "no data" row gone.
    noStats->SetActive(false);
    // Row0 is switched on by hand so that the next call has something to hide. That it does so
    // shows the NoStats flag stays set once it has been seen.
    widgets::PartObject(list->transform(), "Row0")->SetActive(true);
    rows->ApplyAlternateColours();
    EXPECT_FALSE(widgets::PartObject(list->transform(), "Row0")->activeSelf());
}

TEST_F(ListWidgets, TheFormGuideShowsTheLastFiveOldestFirst) {
    GameObject* go = MakeRect(canvas->transform(), "Form", Place::Fill());
    GameObject* panel = MakeRect(go->transform(), "MatchPanel", Place::Fill());
    for (int i = 0; i < 5; ++i) {
        ui::Image* box = MakeImage(panel->transform(), "Match" + std::to_string(i), Place::Fill(), {1, 1, 1, 1});
        MakeText(box->transform(), "Text", Place::Fill(), "-", 12, {1, 1, 1, 1});
    }
    auto* form = go->AddComponent<Form>();
    form->WinSprite = "win";
    form->LossSprite = "loss";
    form->DrawSprite = "draw";
    form->UnplayedSprite = "unplayed";
    using R = GVXConstants::MatchResult;
    // Only the result is set, since neither the sprite nor the letter depends on the rest of a
    // fixture.
    auto fixture = [](R r) {
        PastFixture f;
        f.Result = r;
        return f;
    };
    auto box = [&](int i) { return widgets::Part<ui::Image>(*form, "MatchPanel/Match" + std::to_string(i)); };
    auto letter = [&](int i) { return box(i)->gameObject()->GetComponentInChildren<ui::Text>()->text; };

    // The list is newest first. Six results are given and five boxes exist, so the sixth, a loss,
    // is dropped and box 0 shows entry 4.
    form->SetClubForm({fixture(R::Win), fixture(R::Lose), fixture(R::Draw), fixture(R::Win), fixture(R::Win), fixture(R::Lose)});
    const std::string sprites[] = {"win", "win", "draw", "loss", "win"};  // entries 4, 3, 2, 1, 0
    const std::string letters[] = {"W", "W", "D", "L", "W"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box(i)->sprite, sprites[i]) << i;
        EXPECT_EQ(letter(i), letters[i]) << i;
    }
    // With three results box 0 shows entry 2 and box 2 shows entry 0. The results fill the boxes
    // from the left, and the two left over are reset to unplayed, though the call before had
    // filled them.
    form->SetClubForm({fixture(R::Lose), fixture(R::Draw), fixture(R::Win)});
    EXPECT_EQ(box(0)->sprite, "win");
    EXPECT_EQ(box(2)->sprite, "loss");
    EXPECT_EQ(box(3)->sprite, "unplayed");
    EXPECT_EQ(box(4)->sprite, "unplayed");
    // An empty list must clear every box and not leave the last form standing.
    form->SetClubForm({});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(box(i)->sprite, "unplayed");
    EXPECT_EQ(Form::ShownEntries(3), (std::vector<std::size_t>{2, 1, 0}));
    // The number 7 is cast to a result that is neither a win, a loss nor a draw, and the text
    // falls back to a dash.
    EXPECT_EQ(Form::GetResultText(fixture(static_cast<R>(7))), "-");
}

namespace {

// The editor's part tree: nine wheels with a digit (the lower six and the
// millions wheel with "Inc" and "Dec" buttons) and three entry fields.
MoneyValueEditor* Editor(Transform* parent) {
    // The names must stay as they are, because Init finds the wheels and fields by them. It is
    // called last, when all parts exist, and connects the wheel buttons that the tests press.
    GameObject* go = MakeRect(parent, "Editor", Place::Fill());
    const char* names[] = {"HundMill", "TensMill", "Millions", "HundThou", "TensThou", "Thou", "Hund", "Tens", "Ones"};
    for (const char* name : names) {
        GameObject* wheel = MakeRect(go->transform(), name, Place::Fill());
        MakeText(wheel->transform(), "Digit", Place::Fill(), "", 20, {0, 0, 0, 1});
        for (const char* button : {"Inc", "Dec"})
            MakeImage(wheel->transform(), button, Place::Fill(), {1, 1, 1, 1})->gameObject()->AddComponent<ui::Button>();
    }
    for (const char* name : {"MillionsInput", "ThousandsInput", "HundredsInput"}) {
        GameObject* field = MakeImage(go->transform(), name, Place::Fill(), {1, 1, 1, 1})->gameObject();
        field->AddComponent<ui::InputField>();
    }
    auto* editor = go->AddComponent<MoneyValueEditor>();
    editor->Init();
    return editor;
}

// Writes the three millions digits in brackets and the lower six without. The brackets make a
// blank wheel visible: 1500000 gives "[][][1]500000".
std::string Wheels(const MoneyValueEditor* e) {
    std::string out;
    for (const GameObject* w : {e->hundredMillions, e->tensMillions, e->millions}) out += "[" + MoneyValueEditor::Digit(w) + "]";
    for (const GameObject* w : e->wheels) out += MoneyValueEditor::Digit(w);
    return out;
}

}  // namespace

TEST_F(ListWidgets, TheMoneyEditorShowsAnAmountOnItsWheelsAgainstItsLimit) {
    MoneyValueEditor* editor = Editor(canvas->transform());
    std::vector<double> reported;
    editor->Callback = [&](double v) { reported.push_back(v); };
    struct Case {
        double amount, limit;
        std::string wheels;
        bool red;
    };
    // Leading zeros are blank on the two upper millions wheels only. The millions wheel and the
    // six below it show a 0, so 45000 reads "[][][0]045000". An amount turns red only above the
    // limit: 0 against a limit of 0 stays in the normal colour.
    const Case cases[] = {
        {1500000, 1000000, "[][][1]500000", true},
        {999999999, 1e9, "[9][9][9]999999", false},
        {45000, 50000, "[][][0]045000", false},
        {0, 0, "[][][0]000000", false},
        {12345678, 20000000, "[][1][2]345678", false},
    };
    for (const Case& c : cases) {
        editor->SetValue(c.amount, c.limit);
        EXPECT_EQ(Wheels(editor), c.wheels);
        EXPECT_EQ(editor->GetNewValue(), c.amount);
        // One digit stands for the rest here; the stepping test looks at the ones wheel as well.
        const Color digit = widgets::Part<ui::Text>(editor->wheels[0]->transform(), "Digit")->color;
        EXPECT_EQ(digit, c.red ? MoneyValueEditor::OverLimit : MoneyValueEditor::WithinLimit) << c.amount;
    }
    EXPECT_TRUE(reported.empty());  // showing an amount reports nothing
}

TEST_F(ListWidgets, TheMoneyEditorStepsWheelsWithoutCarryingAndTakesTypedGroups) {
    MoneyValueEditor* editor = Editor(canvas->transform());
    std::vector<double> reported;
    editor->Callback = [&](double v) { reported.push_back(v); };
    editor->SetValue(999090, 1000000);
    // The lower wheels are numbered from the left, 0 for hundred thousands to 5 for ones, so 3 is
    // the hundreds wheel.
    editor->IncWheel(3);  // hundreds 0 -> 1
    editor->IncWheel(4);  // tens at 9: stays, no carry
    editor->DecWheel(5);  // ones at 0: stays
    EXPECT_EQ(Wheels(editor), "[][][0]999190");
    // There is one report for three calls: a wheel that is already at its end changes nothing and
    // does not call back.
    EXPECT_EQ(reported, (std::vector<double>{999190}));
    // The wheel buttons step their own wheel.
    widgets::Part<ui::Button>(editor->wheels[0]->transform(), "Inc")->onClick.Invoke();  // 9: stays
    // Wheel 1 goes from 9 to 8, which takes 10000 off the amount: 999190 becomes 989190.
    widgets::Part<ui::Button>(editor->wheels[1]->transform(), "Dec")->onClick.Invoke();
    EXPECT_EQ(Wheels(editor), "[][][0]989190");
    // Millions: 0 ... 999 through the buttons.
    widgets::Part<ui::Button>(editor->millions->transform(), "Inc")->onClick.Invoke();
    EXPECT_EQ(editor->GetNewValue(), 1989190);
    EXPECT_EQ(editor->totalValue, 1989190);
    // 1989190 is above the limit of 1000000 given to SetValue, so stepping a wheel checks the
    // limit again and recolours the digits.
    EXPECT_EQ(widgets::Part<ui::Text>(editor->ones->transform(), "Digit")->color, MoneyValueEditor::OverLimit);
    editor->DecMillions();
    // The first call brings the millions from 1 to 0 and the second must leave them there, not
    // take them below zero.
    editor->DecMillions();
    EXPECT_EQ(editor->millionsVal, 0);
    editor->SetValue(999000000, 1e9);
    // The list is emptied so that the check below sees only what the step at 999 reports, which is
    // nothing.
    reported.clear();
    editor->IncMillions();
    EXPECT_EQ(editor->millionsVal, 999);
    EXPECT_TRUE(reported.empty());

    // Typed groups: "45" into the thousands shows 0, 4, 5; the field is emptied.
    editor->SetValue(0, 1e9);
    // The text is set without the field's own event, so the group is taken over once, by the
    // direct call that follows.
    editor->thousandsInput->SetTextWithoutNotify("45");
    editor->SetThousands(editor->thousandsInput);
    // A short entry is filled up with zeros on the left, so "45" means 045 thousand and the
    // hundred-thousands wheel shows 0.
    EXPECT_EQ(Wheels(editor), "[][][0]045000");
    EXPECT_EQ(reported.back(), 45000);
    EXPECT_EQ(editor->thousandsInput->text(), "");
    editor->hundredsInput->SetTextWithoutNotify("7");
    editor->SetHundreds(editor->hundredsInput);
    // Typing one group leaves the others alone: the 45 thousand stay and only the last three
    // digits become 007.
    EXPECT_EQ(editor->GetNewValue(), 45007);
    editor->millionsInput->SetTextWithoutNotify("12");
    editor->SetMillions(editor->millionsInput);
    // The same padding turns "12" into 012 million, but the leading zero is left blank on the
    // upper wheel.
    EXPECT_EQ(Wheels(editor), "[][1][2]045007");
    EXPECT_EQ(reported.back(), 12045007);
    // The fields take digits only, three at most: the millions never pass 999.
    for (const char* typed : {"-5", "1234", "4a"}) {
        // The field is empty at the start of each round, because taking over a group clears it.
        // Its length is read before the next call for the same reason.
        editor->millionsInput->SetTextWithoutNotify(typed);
        EXPECT_LE(editor->millionsInput->text().size(), 3u) << typed;
        editor->SetMillions(editor->millionsInput);
        EXPECT_EQ(editor->millionsInput->text(), "");
        EXPECT_GE(editor->millionsVal, 0);
        EXPECT_LE(editor->millionsVal, 999);
    }
}

TEST_F(ListWidgets, TheFocusedEntryFieldShowsAndTheOneLeftHides) {
    MoneyValueEditor* editor = Editor(canvas->transform());
    // The first frame passes with no field focused, so the next one sees the focus change.
    frame();
    editor->thousandsInput->ActivateInputField();
    // This text is in the field before the editor has noticed the focus. The next frame must clear
    // it, so that typing starts from an empty field.
    editor->thousandsInput->SetTextWithoutNotify("9");
    frame();
    EXPECT_EQ(editor->focusedInputField, MoneyValueEditor::ValueInputFields::Thousands);
    // Fields are shown and hidden by the colour of their image.
    EXPECT_EQ(editor->thousandsInput->gameObject()->GetComponent<ui::Image>()->color, editor->showInputField);
    EXPECT_EQ(editor->millionsInput->gameObject()->GetComponent<ui::Image>()->color, editor->hideInputField);
    EXPECT_EQ(editor->thousandsInput->text(), "");
}

TEST_F(ListWidgets, TheComparisonListsFittingPlayersAndComparesTheChosenOne) {
    // The arguments are the id, the rating and a bit mask of positions. Player 2 has the subject's
    // bit 128, player 3 has only bit 1, and player 4 shares 128 but also has 256, which the
    // subject lacks.
    Footballer(1, 80, 128);  // the subject
    PlayerData& other = Footballer(2, 70, 128);
    other.PlayerAttributes.Tackling = 60;
    Footballer(3, 60, 1);  // a goalkeeper: no shared position
    Footballer(4, 75, 128 | 256);
    // The subject's tackling is 20 against the 60 of player 2, which gives the statistics row two
    // different values to compare.
    StaticData::PlayerDataDict.at(1).PlayerAttributes.Tackling = 20;

    GameObject* go = MakeRect(canvas->transform(), "Comparison", Place::Fill());
    GameObject* squad = MakeRect(go->transform(), "SquadContent", Place::Fill());
    GameObject* list = MakeRect(MakeRect(MakeRect(squad->transform(), "SquadContainer", Place::Fill())->transform(),
                                         "ScrollView", Place::Fill())->transform(),
                                "SquadPanel", Place::Fill());
    // This row serves as the template. It sits inside the list it is copied into, so it is hidden
    // later and skipped when the rows are counted.
    GameObject* rowTemplate = MakeRect(list->transform(), "Row", Place::Fill());
    GameObject* content = MakeRect(rowTemplate->transform(), "PlayerContent", Place::Fill());
    for (const char* part : {"PlayerPos", "PlayerName", "PlayerRating"}) MakeText(content->transform(), part, Place::Fill(), "", 12, {1, 1, 1, 1});
    MakeImage(content->transform(), "CompareBtn", Place::Fill(), {1, 1, 1, 1})->gameObject()->AddComponent<ui::Button>();
    rowTemplate->AddComponent<PlayerRow>();
    GameObject* rows = MakeRect(go->transform(), "ComparisonContent", Place::Fill());
    // Six rows for the six attributes that the comparison holds by default; it fills the rows
    // already there.
    for (int i = 0; i < 6; ++i) BuildStatisticsRow(rows->transform());
    GameObject* info = MakeRect(go->transform(), "PlayerInfoContainer2", Place::Fill());
    MakeRect(info->transform(), "PlayerCard", Place::Fill());
    GameObject* actions = MakeRect(info->transform(), "ActionButtons", Place::Fill());
    MakeImage(actions->transform(), "BackButton", Place::Fill(), {1, 1, 1, 1})->gameObject()->AddComponent<ui::Button>();

    auto* comparison = go->AddComponent<PlayerComparison>();
    // Everything above must exist by now, because this call finds the parts, fills the list and
    // picks the first view: the squad is shown and the statistics are hidden.
    comparison->InitaliseComparison(doc().GVX_Players.at(1));
    EXPECT_EQ(comparison->statisticsRows.size(), 6u);
    EXPECT_TRUE(squad->activeSelf());
    EXPECT_FALSE(rows->activeSelf());
    EXPECT_FALSE(rowTemplate->activeSelf());
    // Rows in ascending rating, for each position they share with the subject.
    std::vector<std::string> names;
    std::vector<PlayerRow*> made;
    for (Transform* child : list->transform()->children()) {
        auto* row = child->gameObject()->GetComponent<PlayerRow>();
        // The hidden template is still a child of the panel and has a PlayerRow of its own, so
        // without this it would be collected as a player.
        if (child->gameObject() == rowTemplate) continue;
        names.push_back(row->playerName);
        made.push_back(row);
    }
    ASSERT_FALSE(names.empty());
    // Player 2 with 70 comes before player 4 with 75.
    EXPECT_EQ(names.front(), "Player2");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Player3"), 0);
    EXPECT_EQ(made.front()->playerRatingText->text, "70");
    EXPECT_EQ(comparison->playerDefaultAttributes.size(), 6u);

    // A press compares: the card under the container, the rows in view.
    made.front()->compareBtn->onClick.Invoke();
    EXPECT_TRUE(rows->activeSelf());
    EXPECT_TRUE(info->activeSelf());
    EXPECT_FALSE(squad->activeSelf());
    // The card is looked for below its container, since pressing the button builds it there as a
    // child.
    EXPECT_NE(widgets::PartObject(info->transform(), "PlayerCard")->GetComponentInChildren<PlayerCardView>(), nullptr);
    StatisticsRow* tackling = comparison->statisticsRows[0];
    EXPECT_EQ(tackling->statNameText->text, "Tackling");
    // The subject is on the first side and the chosen player on the second.
    EXPECT_EQ(tackling->statOneText->text, "20");
    EXPECT_EQ(tackling->statTwoText->text, "60");
    EXPECT_EQ(comparison->statisticsRows[1]->statNameText->text, "Long Passing");
    frames(120);
    // The first bar ends at 20 / (20 + 60) = 0.25; the two seconds before give it time to shrink
    // to that.
    EXPECT_NEAR(tackling->player1Img->fillAmount(), 0.25f, 0.02f);
    // Going back undoes the switch of views, so another player can be chosen from the list.
    widgets::Part<ui::Button>(info->transform(), "ActionButtons/BackButton")->onClick.Invoke();
    EXPECT_TRUE(squad->activeSelf());
    EXPECT_FALSE(info->activeSelf());
}
