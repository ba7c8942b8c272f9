// The menu shell drawn for real: the shell's layouts laid out on a 1280 x 720
// screen, drawn by the renderer in a window of a virtual X server and read
// back as pixels: a screen between the top and bottom bars, a modal over a
// dimmed screen, the spinner, a toast and the generic confirmation modal.
#include "support/MenuShellScene.h"

#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/UiOverlay.h"
#include "platform/math/ColorConversions.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawBuilder.h"
#include "support/MesaLeakSuppressions.h"
#include "support/OverlayPixels.h"
#include "support/XvfbDisplay.h"
#include "app/events/AppEvents.h"
#include "platform/ui/Slider.h"
#include "support/FreshStaticData.h"
#include "ui/modals/FilterSelectModal.h"
#include "ui/modals/GenericModalOpts.h"
#include "ui/modals/ModalRecords.h"
#include "ui/modals/RatingSliderModal.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/shell/MatchScoreFacts.h"
#include "ui/shell/ObjectiveToast.h"
#include "ui/shell/PlayerScorePopup.h"
#include "ui/widgets/PlayerCardSmall.h"
#include "platform/ui/Image.h"
#include "ui/shell/Toast.h"

#include <cmath>
#include <filesystem>

using namespace GVX;
using S = UIConstants::Screen;
using M = UIConstants::Modal;

namespace {
// Sample points below are in pixels of this size. The y axis runs upward: H - 20 falls on the top
// bar and 10 on the bottom bar.
constexpr int W = 1280, H = 720;

// The parse result is dereferenced without a check, so only well-formed colour strings may be
// passed.
Color hex(const char* h) { return *ColorConversions::ParseHex(h); }
// Channels are compared one by one and alpha is ignored. The default tolerance of 0.05 is about 13
// steps out of 255.
bool near(const Color& a, const Color& b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
// Together with plus this works out a blend by hand: the upper colour times its opacity, plus the
// lower colour times the rest. Alpha is set to 1 and nothing is clamped.
Color scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }
Color plus(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, 1}; }
// The plain mean of the three channels, with no weighting for the eye. For #1C2A44 it is (28 + 42
// + 68) / 3 / 255, about 0.18.
float light(const Color& c) { return (c.r + c.g + c.b) / 3; }

// The menu shell drawn for real, each frame written under "ui-shell-frames".
struct ShellScreenshot : shelltest::MenuShellScene, testsupport::OverlayPixels {
    ShellScreenshot() : OverlayPixels("shell", "ui-shell-frames", W, H) {}
};

// Fills in the title and the text only. Button captions are left alone and the actions are set by
// the test on the record itself.
struct AskToRelease : GenericModalOpts {
    void InitModalData() const override {
        SetText(Title, "Release player");
        SetText(Content, "Release this player from your squad?");
    }
};

}  // namespace

TEST_F(ShellScreenshot, AScreenStandsBetweenTheTopAndBottomBars) {
    shell().ChangeScreen(S::Squad);
    frame();
    const render::Texture& f = Draw("screen-with-bars");
    EXPECT_TRUE(near(At(f, W / 2.0f, H / 2.0f), hex("#3A2A4A"))) << "the squad screen's plate";
    EXPECT_TRUE(near(At(f, W / 2.0f, H - 20.0f), hex("#0F1B2D"), 0.08f)) << "the top bar";
    EXPECT_TRUE(near(At(f, 300, 10), hex("#0F1B2D"), 0.08f)) << "the bottom bar";
    // The counters show the account's balances, the club panel its name.
    GameObject* cash = Find(shell().TopBar.get(), "CurrencyBar/Cash/Left/Amount");
    EXPECT_EQ(cash->GetComponent<ui::Text>()->text, "12,500");
    // Text is checked by the brightest pixel in its rectangle, since a fixed point could fall
    // between the strokes of a letter. The bar's own colour #0F1B2D has a mean of only 0.11, so
    // the limit is not met by an empty bar.
    EXPECT_GT(Brightest(f, cash), 0.6f);
    GameObject* club = Find(shell().TopBar.get(), "EditClub/ClubName");
    EXPECT_EQ(club->GetComponent<ui::Text>()->text, "Harbour Town");
    EXPECT_GT(Brightest(f, club), 0.7f);
    EXPECT_GT(Brightest(f, Find(shell().BottomBar.get(), "BackBtn/ButtonText")), 0.7f);
}

TEST_F(ShellScreenshot, AModalStandsOverTheDimmedScreenOnItsBlocker) {
    // The name given here lacks the suffix of the object found below: "DailyLogin" here,
    // "DailyLoginModal" in the panel.
    StandInModal("DailyLogin");
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::DailyLogin);
    frame();
    const render::Texture& f = Draw("modal-over-screen");
    GameObject* modal = Find(shell().ModalPanel.get(), "DailyLoginModal");
    EXPECT_TRUE(near(Centre(f, Find(modal, "Modal_Template")), hex("#1C2A44")));
    // Outside the modal the panel dims the screen and the bars to a tenth.
    const Color outside = At(f, 60, H / 2.0f);
    // The squad plate #3A2A4A has a mean of about 0.23, so a tenth of it is about 0.02: below 0.06
    // but not black. Undimmed, it would fail the first check; under a solid cover, the second.
    EXPECT_LT(light(outside), 0.06f);
    EXPECT_GT(light(outside), 0.0f) << "the screen shows faintly through the panel";
    // The top bar's mean of 0.11 falls to about 0.01 when dimmed, so 0.03 tells the two apart.
    EXPECT_LT(light(At(f, W / 2.0f, H - 20.0f)), 0.03f) << "the top bar is dimmed too";
    EXPECT_TRUE(near(Centre(f, Find(modal, "Modal_Template/TopPanel/CloseButton")), hex("#C0392B")));
}

TEST_F(ShellScreenshot, TheSpinnerCoversTheModalsToo) {
    StandInModal("DailyLogin");
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::DailyLogin);
    modals().ShowSpinnerModal();
    frame();
    const render::Texture& f = Draw("spinner");
    // The spinner is looked up under the modal panel's parent, not in the panel: it is a neighbour
    // of the panel, which lets it cover the modals inside.
    GameObject* spinner = Find(shell().ModalPanel->transform()->parent()->gameObject(), "LoadSpinnerModal");
    const ui::Rect mark = OnScreen(Find(spinner, "LoadingPanel/Spinner"));
    // The mark's ring is drawn over the dark cover, above the modal.
    const Color ring = At(f, mark.x + 6, mark.y + mark.height / 2);
    EXPECT_TRUE(near(ring, hex("#E8B923"), 0.08f));
    EXPECT_GT(Brightest(f, Find(spinner, "LoadingPanel/Text")), 0.7f);
    // The modal's plate under the cover is darker than without it.
    GameObject* modal = Find(shell().ModalPanel.get(), "DailyLoginModal");
    // Half of the plate's 0.18 is 0.09. The sample is taken 20 pixels inside the plate's left
    // edge, so it is the modal's own colour under the cover and not the screen beside it.
    EXPECT_LT(light(At(f, OnScreen(Find(modal, "Modal_Template")).x + 20, H / 2.0f)), light(hex("#1C2A44")) * 0.5f);
}

TEST_F(ShellScreenshot, AToastShowsItsMessageOnItsPlate) {
    shell().ChangeScreen(S::Squad);
    shell().ShowToast("Saved", false);
    // 30 frames of 1/60 s make half a second. Drawn earlier, the plate would still be partly faded
    // and the mix worked out below would not match.
    for (int i = 0; i < 30; ++i) frame(1.0 / 60);  // past the fade in
    const render::Texture& f = Draw("toast");
    GVX::Toast* toast = shell().Toast();
    // An ASSERT rather than an EXPECT, since the lines after it dereference the toast.
    ASSERT_TRUE(toast && toast->toastShowing);
    const ui::Rect plate = OnScreen(toast->gameObject());
    // The plate: near black at 85 % over the squad screen's colour.
    const Color edge = At(f, plate.x + 8, plate.y + plate.height / 2);
    // For the red channel the mix is 0.85 * 16 + 0.15 * 58, about 22 of 255 or 0.09. The point
    // lies 8 pixels in from the left edge to keep clear of the message.
    EXPECT_TRUE(near(edge, plus(scaled(hex("#101010"), 0.85f), scaled(hex("#3A2A4A"), 0.15f)), 0.05f));
    EXPECT_GT(Brightest(f, toast->messageText->gameObject()), 0.8f);
}

TEST_F(ShellScreenshot, TheGenericConfirmationModalShowsItsTextsAndProceedButton) {
    shell().ChangeScreen(S::Squad);
    AskToRelease record;
    // The record gets a confirm action and no cancel action; the last check of this test expects
    // the cancel button to be hidden.
    record.OnConfirm = [] {};
    modals().ShowModal(M::Generic, &record);
    frame();
    const render::Texture& f = Draw("generic-confirmation");
    GameObject* modal = Find(shell().ModalPanel.get(), "GenericModal");
    GameObject* proceed = Find(modal, "Modal_Template/Buttons/ConfirmButton");
    EXPECT_TRUE(proceed->activeInHierarchy());
    // The sample is taken 10 pixels inside the button's corner, where its plate shows and the
    // centred caption does not reach.
    EXPECT_TRUE(near(At(f, OnScreen(proceed).x + 10, OnScreen(proceed).y + 10), hex("#2E9E5B")));
    // The record sets no caption for the button, so this is the text it shows when none is given.
    EXPECT_EQ(Find(proceed, "ButtonText")->GetComponent<ui::Text>()->text, "CONFIRM");
    EXPECT_GT(Brightest(f, Find(proceed, "ButtonText")), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/Content/ContentText")), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/TopPanel/Text")), 0.8f);
    EXPECT_FALSE(Find(modal, "Modal_Template/Buttons/Cancel")->activeInHierarchy());
}

TEST_F(ShellScreenshot, TheSettingsModalShowsTheChosenTabAndItsRows) {
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::Settings);
    frame();
    GameObject* modal = Find(shell().ModalPanel.get(), "SettingsModal");
    // The click handler is invoked directly, with no pointer involved. A second frame follows so
    // that the drawing shows the newly chosen tab.
    Find(modal, "Modal_Template/Content/Tabs/Data")->GetComponent<ui::Button>()->onClick.Invoke();
    frame();
    const render::Texture& f = Draw("settings-data-tab");
    // The chosen tab's caption is gold, the others white; the hidden developer tab draws nothing.
    auto strongest = [&](const char* path) {
        // Returns the colour of the lightest pixel in the part's rectangle. Brightest gives only a
        // number, which cannot tell gold from white. The scan starts from black and leaves out the
        // far edges; of equally light pixels the first one found is kept.
        const ui::Rect r = OnScreen(Find(modal, path));
        Color best{0, 0, 0, 1};
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (light(f.GetPixel(x, y)) > light(best)) best = f.GetPixel(x, y);
        return best;
    };
    const Color data = strongest("Modal_Template/Content/Tabs/Data/ButtonText");
    EXPECT_TRUE(near(data, hex("#E8B923"), 0.1f)) << data.r << " " << data.g << " " << data.b;
    const Color general = strongest("Modal_Template/Content/Tabs/General/ButtonText");
    // Blue alone separates the two captions: it is 35 of 255, about 0.14, in the gold #E8B923 and
    // 1 in white.
    EXPECT_GT(general.b, 0.85f) << "white";
    EXPECT_FALSE(Find(modal, "Modal_Template/Content/Tabs/Dev")->activeInHierarchy());
    // The data tab's first row: its label, and the advertising switch drawn off.
    GameObject* panel = Find(modal, "Modal_Template/Content/BottomPanel/SettingsContents/Data");
    GameObject* row = Find(panel, "ScrollView/Viewport/OptionsPanel/Row0");
    ASSERT_NE(row, nullptr);
    EXPECT_GT(Brightest(f, Find(row, "Text")), 0.7f);
    GameObject* button = Find(row, "ButtonContainer/Button0");
    const ui::Rect b = OnScreen(button);
    // The point is 6 pixels inside the button's corner, so it reads the button's colour and not
    // the "OFF" text.
    EXPECT_TRUE(near(At(f, b.x + 6, b.y + 6), hex("#8E3B3B"), 0.08f)) << "off until the user agrees";
    EXPECT_EQ(Find(button, "Text")->GetComponent<ui::Text>()->text, "OFF");
    // The general tab's rows are hidden behind the data tab.
    EXPECT_FALSE(Find(modal, "Modal_Template/Content/BottomPanel/SettingsContents/General")->activeInHierarchy());
}

TEST_F(ShellScreenshot, ASelectionListHighlightsTheChosenRowOnly) {
    // Each pass makes a country and an owned player from it under one id, which gives the list its
    // two rows. English (12) comes before Brazilian (40), so the rows stand in the order of the
    // ids here and not of the alphabet.
    for (const auto& [id, nationality] : {std::pair{12, "English"}, std::pair{40, "Brazilian"}}) {
        StaticData::Countries[id].ID = id;
        StaticData::Countries[id].Nationality = nationality;
        PlayerData& p = StaticData::PlayerDataDict[id];
        p.PlayerID = id;
        p.CountryDataID = id;
        CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_Players[id] = Player(p);
    }
    shell().ChangeScreen(S::Squad);
    // 40 is the id of the country chosen beforehand, so the highlight belongs on the second row.
    bus().Emit(FilterSelectModalOpts(M::CountrySelect, 40));
    frame();
    const render::Texture& f = Draw("selection-list");
    auto* list = Find(shell().ModalPanel.get(), "CountrySelectModal")->GetComponent<CountrySelectModal>();
    // Rows 0 and 1 are indexed below, so the test must stop here if the list is shorter.
    ASSERT_EQ(list->filterButtons.size(), 2u);
    // A row's right end, past its icon and its text: the highlight's gold or the row's plate.
    auto rightEnd = [&](std::size_t row) {
        const ui::Rect r = OnScreen(list->filterButtons[row]->gameObject());
        return At(f, r.x + r.width - 12, r.y + r.height / 2);
    };
    EXPECT_TRUE(near(rightEnd(0), hex("#243556"), 0.06f)) << "English is not chosen";
    EXPECT_TRUE(near(rightEnd(1), hex("#E8B923"), 0.08f)) << "Brazilian is";
    EXPECT_GT(Brightest(f, list->GetTextElement(list->filterButtons[0]->gameObject())->gameObject()), 0.8f);
    EXPECT_GT(Brightest(f, Find(list->gameObject(), "Modal_Template/TopPanel/Text")), 0.8f);
    // Static data is shared by the whole process; the countries and players added above would
    // otherwise still be there for the next test.
    ResetStaticData();
}

TEST_F(ShellScreenshot, TheRatingSlidersFillToTheirValuesWithTheirHandlesThere) {
    shell().ChangeScreen(S::Squad);
    bus().Emit(RatingSliderModalOpts(60, 90));
    frame();
    const render::Texture& f = Draw("rating-sliders");
    auto* modal = Find(shell().ModalPanel.get(), "RatingSliderModal")->GetComponent<RatingSliderModal>();
    struct Case {
        ui::Slider* slider;
        float share;
    };
    // The scale runs from 50 to 99, 49 wide. 60 stands at 10 / 49, about 0.20 of the track, and 90
    // at 40 / 49, about 0.82.
    for (const Case c : {Case{modal->firstSlider.get(), 10.0f / 49}, Case{modal->secondSlider.get(), 40.0f / 49}}) {
        const ui::Rect track = OnScreen(c.slider->gameObject());
        const float mid = track.y + track.height / 2;
        const float at = track.x + track.width * c.share;
        EXPECT_TRUE(near(At(f, track.x + 4, mid), hex("#2E9E5B"), 0.06f)) << "filled from the left";
        // The points 40 pixels to each side of the value keep clear of the handle. Both fall on
        // the track only if it is wide enough: at 90 there are 9 / 49 of it left on the right, so
        // it must be wider than about 218 pixels.
        EXPECT_TRUE(near(At(f, at - 40, mid), hex("#2E9E5B"), 0.06f)) << "up to the value";
        EXPECT_TRUE(near(At(f, at + 40, mid), hex("#0F1A2E"), 0.06f)) << "empty past it";
        // With y running upward this point lies 6 pixels above the track's top edge, where the
        // modal's plate must show instead of the fill.
        EXPECT_TRUE(near(At(f, track.x + 4, track.y + track.height + 6), hex("#1C2A44"), 0.06f)) << "the fill keeps to its track";
        EXPECT_TRUE(near(At(f, at, mid), hex("#E8B923"), 0.08f)) << "the handle sits at the value";
        EXPECT_GT(Brightest(f, Find(c.slider->gameObject(), "Value/Value")), 0.8f);
    }
    EXPECT_EQ(modal->secondSliderText->text, "90");
}

TEST_F(ShellScreenshot, TheBannedModalShowsItsTitleAndMessage) {
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::Banned);
    frame();
    const render::Texture& f = Draw("banned");
    GameObject* modal = Find(shell().ModalPanel.get(), "BannedModal");
    const ui::Rect plate = OnScreen(Find(modal, "Modal_Template"));
    // The plate is read near its lower left corner, away from the title and the message.
    EXPECT_TRUE(near(At(f, plate.x + 10, plate.y + 10), hex("#1C2A44"), 0.06f));
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/Content/ContentText")), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/TopPanel/Text")), 0.8f);
    // The squad screen's mean is about 0.23 undimmed, well over this limit. The point at x = 30
    // lies beside the modal.
    EXPECT_LT(light(At(f, 30, H / 2.0f)), 0.06f) << "the screen behind is dimmed";
}

TEST_F(ShellScreenshot, TheCodeOfConductShowsItsRulesAndAcceptButton) {
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::CodeOfConduct);
    frame();
    const render::Texture& f = Draw("code-of-conduct");
    GameObject* modal = Find(shell().ModalPanel.get(), "CodeOfConductModal");
    GameObject* box = Find(modal, "Modal_Template/Content/ScrollView/Viewport/OptionsPanel/CoCContainer");
    const ui::Rect r = OnScreen(box);
    // The corner is read for the plate's colour; the rules' text is checked separately by its
    // brightest pixel.
    EXPECT_TRUE(near(At(f, r.x + 6, r.y + 6), hex("#243556"), 0.06f)) << "the rules' plate";
    EXPECT_GT(Brightest(f, Find(box, "TextContainer/TextBoxArea")), 0.8f);
    GameObject* accept = Find(modal, "Modal_Template/Content/x_Button_Primary");
    EXPECT_TRUE(near(At(f, OnScreen(accept).x + 8, OnScreen(accept).y + 8), hex("#2E9E5B"), 0.06f));
    EXPECT_GT(Brightest(f, Find(accept, "ButtonText")), 0.8f);
}

TEST_F(ShellScreenshot, TheGoalScorerPopupShowsTheCardTheClubAndTheCount) {
    MatchScoreFacts::TeamOf = [](ME::TeamID) -> std::optional<MatchScoreFacts::Club> {
        return MatchScoreFacts::Club{"Harbour Town", 4};
    };
    // With the hooks reset the pop-up hides on the very next frame. This test gives it a club and
    // a clock standing at 0, so that it is still up when the frame below is drawn.
    MatchScoreFacts::MatchClock = [] { return 0.0f; };
    PlayerData& p = StaticData::PlayerDataDict[9];
    p.PlayerID = 9;
    p.Rating = 71;
    p.Surname = "Striker";
    shell().ChangeScreen(S::Squad);
    bus().Emit(PlayerScoredEvent(9, ME::TeamID::HOME, 9));
    frame();
    const render::Texture& f = Draw("goal-scorer");
    PlayerScorePopup* popup = shell().ScorePopup();
    ASSERT_NE(popup, nullptr);
    const ui::Rect plate = OnScreen(popup->gameObject());
    // The expected colour leaves out the tenth of the screen that shines through. For the squad
    // plate #3A2A4A that adds at most about 0.03 to a channel, which the tolerance of 0.06 takes
    // in.
    EXPECT_TRUE(near(At(f, plate.x + 6, plate.y + 6), scaled(hex("#101A2E"), 0.9f), 0.06f)) << "the plate over the screen";
    EXPECT_TRUE(near(At(f, OnScreen(popup->nameplateImage->gameObject()).x + 6, OnScreen(popup->nameplateImage->gameObject()).y + 6),
                     hex("#27406B"), 0.06f));
    EXPECT_GT(Brightest(f, popup->clubName->gameObject()), 0.8f);
    // A gold such as #E8B923 has a mean of only 0.59 at full strength, so this limit must be lower
    // than the 0.8 used for the club's name.
    EXPECT_GT(Brightest(f, popup->goalInfo->gameObject()), 0.5f) << "the count in gold";
    EXPECT_GT(Brightest(f, popup->playerCard->rating->gameObject()), 0.6f) << "the card's rating";
    // These hooks hold no pointer to the test, but they are global and would go on answering for
    // whatever runs next.
    MatchScoreFacts::Reset();
    ResetStaticData();
}

TEST_F(ShellScreenshot, ThePlayerInControlCardStandsOnItsPlateOverTheScreen) {
    PlayerData& p = StaticData::PlayerDataDict[9];
    p.PlayerID = 9;
    p.Rating = 71;
    p.Surname = "Striker";
    CustomerDataController::Instance().CustomerDataHolder->Userdata.GVX_Players[9] = Player(p);
    shell().ChangeScreen(S::Squad);
    bus().Emit(PlayerPossessionEvent(9));
    frame();
    const render::Texture& f = Draw("player-in-control");
    GameObject* container = shell().PlayerInControlContainer();
    ASSERT_NE(container, nullptr);
    const ui::Rect plate = OnScreen(container);
    // The left edge is already past 640, so the whole plate lies in the right half of the screen.
    EXPECT_GT(plate.x, 1280 / 2) << "on the right, clear of the goal-scorer pop-up";
    EXPECT_TRUE(near(At(f, plate.x + 4, plate.y + 4), scaled(hex("#101A2E"), 0.9f), 0.06f)) << "the plate over the screen";
    GameObject* card = shell().PlayerInControlCard()->gameObject();
    EXPECT_GT(Brightest(f, Find(card, "PlayerInfo/PlayerRating/InnerContainer/Rating")), 0.6f) << "the card's rating";
    EXPECT_GT(Brightest(f, Find(card, "PlayerInfo/PlayerName")), 0.6f) << "the card's name";
    // Player 0 hides the card. The plate's rectangle was stored before this, so the same spot can
    // be read again after the part has gone.
    bus().Emit(PlayerPossessionEvent(0));
    frame();
    const render::Texture& hidden = Draw("player-in-control-hidden");
    // The expected result is a difference, so a small tolerance is enough. The plate's red is
    // about 0.06 and the bare squad screen's about 0.23.
    EXPECT_FALSE(near(At(hidden, plate.x + 4, plate.y + 4), scaled(hex("#101A2E"), 0.9f), 0.02f)) << "gone for player 0";
    ResetStaticData();
}

TEST_F(ShellScreenshot, TheBannedWordModalNamesTheRejectedField) {
    shell().ChangeScreen(S::Squad);
    // The event carries a translation key and not the words themselves; the expected text shows it
    // turned into "stadium name" inside the sentence.
    bus().Emit(BannedWordModalOpts("gvx-stadium-name"));
    frame();
    const render::Texture& f = Draw("banned-word");
    GameObject* modal = Find(shell().ModalPanel.get(), "BannedWordModal");
    ASSERT_NE(modal, nullptr);
    GameObject* content = Find(modal, "Modal_Template/Content/ContentText");
    EXPECT_EQ(content->GetComponent<ui::Text>()->text, "The stadium name contains a word that is not allowed.");
    EXPECT_GT(Brightest(f, content), 0.8f);
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/TopPanel/Text")), 0.8f);
}

TEST_F(ShellScreenshot, TheObjectiveToastShowsEachChangedObjectiveWithItsBar) {
    Objective won;
    won.Name = "gvx-complete";
    // The goal is 4 and the progress 1, so the bar stands at a quarter.
    won.Value = {4, nullptr, nullptr};
    won.ProgressValue = 1;
    won.updated = true;
    Objective done = won;
    // The copy keeps its progress of 1 out of 4 and is only marked complete. Its bar is expected
    // full all the same, so the mark counts for more than the numbers.
    done.complete = true;
    GVXController::GVXaccount.SetDailyObjectives({won, done});
    shell().ChangeScreen(S::Squad);
    // The event carries no objectives, so the account must hold them before it is sent.
    bus().Emit(UpdateObjectives());
    frame();
    const render::Texture& f = Draw("objective-toast");
    auto* toast = Find(shell().OverlayCanvas.get(), "ObjectiveToasts/ObjectiveToast")->GetComponent<ObjectiveToast>();
    ASSERT_TRUE(toast->gameObject()->activeSelf());
    auto bar = [&](int row) {
        // The joined path is a temporary string. It lives until the end of the whole expression,
        // long enough for Find to read it through c_str.
        return OnScreen(Find(toast->objectivesPanel.get(), ("ObjectiveRow" + std::to_string(row) + "/ProgressBar/progressbar/ProgBar").c_str()));
    };
    const Color green = hex("#95FF79");
    // A quarter filled: green at its start, the empty track past the quarter.
    const ui::Rect quarter = bar(0);
    EXPECT_TRUE(near(At(f, quarter.x + 4, quarter.y + quarter.height / 2), green, 0.06f));
    // 0.6 of the width is well past the quarter, so only the empty track may show there.
    EXPECT_TRUE(near(At(f, quarter.x + quarter.width * 0.6f, quarter.y + quarter.height / 2), hex("#0F1A2E"), 0.06f));
    // Complete: green to its end.
    const ui::Rect full = bar(1);
    // Read 4 pixels inside the right end: a bar filled to a quarter, as the count alone would
    // give, fails here.
    EXPECT_TRUE(near(At(f, full.x + full.width - 4, full.y + full.height / 2), green, 0.06f));
    EXPECT_GT(Brightest(f, Find(toast->objectivesPanel.get(), "ObjectiveRow1/ObjectiveName")), 0.8f);
}

TEST_F(ShellScreenshot, TheLanAddressModalShowsItsFieldAndConfirm) {
    shell().ChangeScreen(S::Squad);
    modals().ShowModal(M::LocalMatchIPInput);
    frame();
    const render::Texture& f = Draw("lan-address");
    GameObject* modal = Find(shell().ModalPanel.get(), "LocalMatchIPInputModal");
    ASSERT_NE(modal, nullptr);
    // The container and the field inside it share the name IPInput, so the path needs it twice to
    // reach the field.
    GameObject* field = Find(modal, "Modal_Template/Content/IPEntry/IPInput/IPInput");
    EXPECT_TRUE(near(At(f, OnScreen(field).x + 6, OnScreen(field).y + 6), hex("#0F1B2D"), 0.06f));
    GameObject* confirm = Find(modal, "Modal_Template/Buttons/ConfirmButton");
    EXPECT_TRUE(near(At(f, OnScreen(confirm).x + 8, OnScreen(confirm).y + 8), hex("#2E9E5B"), 0.06f));
#if MATCHDAY_DEVELOPER_TOOLS
    // The title is checked only in builds where the macro is set to a non-zero value; if it is not
    // defined, the preprocessor takes it as 0 and leaves this line out.
    EXPECT_GT(Brightest(f, Find(modal, "Modal_Template/TopPanel/Text")), 0.8f) << "Enter IP";
#endif
}
