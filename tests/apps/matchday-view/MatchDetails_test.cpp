// The overview panel's match details as the window and the game draw them,
// read back as pixels under a virtual X server, without a match: the match
// UI built from the shipped layouts on the window's overlay, with the
// shipped asset catalogue's service. With a signed-in user's account the
// crest of the account's division shows beside the competition's name and
// the home side's stadium across the panel's title row; without an
// account (the standalone viewer's match) the crest's place is the
// panel's.
#include "MatchOverlay.h"
#include "app/account/CustomerData.h"
#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "app/assets/SpriteTextures.h"
#include "app/images/DivisionCrests.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/day/MatchdayTeam.h"
#include "match/overlay/OverviewParent.h"
#include "match/overlay/TZLOverviewDataScreen.h"
#include "platform/AssetCatalogue.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Resources.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace {

struct MatchDetails : ::testing::Test {
    testsupport::XvfbDisplay display;
    gl::GlWindow window{"match details", 1280, 720, true};
    gl::GlRenderer renderer;
    std::filesystem::path previous;

    void SetUp() override {
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        previous = Resources::DataFolder();
        Resources::SetDataFolder(TEST_DATA_DIR);
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
        ME::MatchdayContext::instance().Reset();
    }
    void TearDown() override {
        CustomerDataController::Instance().CustomerDataHolder.reset();
        ME::MatchdayContext::instance().Reset();
        AssetCatalogue::Reset();
        SpriteTextures::Clear();
        Resources::SetDataFolder(previous);
        FrameLoop::Instance().Reset();
    }

    // The fixture of the match, and the user's account in the division of
    // the id (none: no account).
    static void Fixture(std::optional<int> division) {
        auto fixture = ME::makeRef<ME::MatchdayFixtureRecord>();
        auto team = [](int id, const std::string& name, const std::string& colour) {
            auto t = ME::makeRef<ME::MatchdayTeam>(id);
            t->Populate(name, name, name, "");
            t->SetTeamColours(colour, "FFFFFF", "000000");
            return t;
        };
        fixture->SetHomeTeam(team(1, "Redford Rovers", "CC0000"));
        fixture->SetAwayTeam(team(2, "Bluebury", "0000CC"));
        fixture->homeTeam->stadium.name = "Mill Lane";
        fixture->SetCompetition(0, "Division 7", 0, "", 0, false, 0);
        ME::MatchdayContext::instance().SetFixture(fixture);
        auto& holder = CustomerDataController::Instance().CustomerDataHolder;
        holder.reset();
        if (division) {
            holder = std::make_shared<CustomerData>();
            GVX::UsersDivision record;
            record.DivisionID = *division;
            GVX::GVXAccount().SetDivision(record);
        }
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            FrameLoop::Instance().manualClock()->Advance(1.0 / 30.0);
            FrameLoop::Instance().RunFrame();
        }
    }
    // A frame on a target of its own, cleared to black (a target drawn on
    // again keeps its last picture under the next).
    render::Texture Draw(matchview::MatchOverlay& overlay, const std::string& name) {
        ui::Canvas::UpdateAllLayouts();
        render::RenderTarget target(1280, 720);
        target.colour().Fill({0, 0, 0, 1});
        renderer.DrawOverlay(overlay.Draw(), 1280, 720, &target);
        renderer.ReleaseTarget(&target);
        const auto dir = std::filesystem::temp_directory_path() / "matchday_view_match_details";
        std::filesystem::create_directories(dir);
        target.colour().WritePNG((dir / (name + ".png")).string());
        return target.colour();
    }
    // A part's rectangle on the screen, in pixels from the bottom-left corner
    // (the picture's rows).
    static ui::Rect OnScreen(GameObject* go) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        const float k = go->GetComponentInParent<ui::Canvas>()->rootCanvas()->scaleFactor();
        const ui::Rect r = rt->canvasRect();
        return {r.x * k, r.y * k, r.width * k, r.height * k};
    }
    static Color At(const render::Texture& f, float x, float y) {
        return f.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    static bool Near(const Color& a, const Color& b, float tolerance) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
    }
    // The brightest pixel inside a part (its text strokes).
    static float Brightest(const render::Texture& f, const ui::Rect& r) {
        float best = 0;
        for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.y + r.height) - 1; ++y)
            for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.x + r.width) - 1; ++x) {
                const Color c = f.GetPixel(x, y);
                best = std::max(best, (c.r + c.g + c.b) / 3);
            }
        return best;
    }
};

overlay::TZLOverviewDataScreen* Details() { return Object::FindObjectOfType<overlay::TZLOverviewDataScreen>(); }

}  // namespace

TEST_F(MatchDetails, TheUsersDivisionCrestShowsBesideTheCompetitionAndTheStadium) {
    struct Case {
        const char* what;
        std::optional<int> division;
    };
    for (const Case& c : {Case{"division id 3", 3}, Case{"the bottom division", 0}, Case{"no account", std::nullopt}}) {
        SCOPED_TRACE(c.what);
        Fixture(c.division);
        GameObject* service = GameObject::Create("Addressables");
        service->AddComponent<GVX::AddressablesController>();
        {
            matchview::MatchOverlay overlay(1280, 720, {"RED", "BLU"}, true);
            Frames(4);  // the block starts, the crest arrives
            overlay::TZLOverviewDataScreen* details = Details();
            ASSERT_TRUE(details);
            ASSERT_TRUE(details->divisionImage && details->divisionNameText && details->stadiumNameText);
            EXPECT_EQ(details->divisionNameText->text, "Division 7");
            EXPECT_EQ(details->stadiumNameText->text, "Mill Lane");
            overlay::OverviewParent::Instance()->ShowOverview();
            Frames(1);
            const render::Texture f = Draw(overlay, std::string("details-") + (c.division ? std::to_string(*c.division) : "none"));
            const ui::Rect crest = OnScreen(details->divisionImage->gameObject());
            const Color middle = At(f, crest.x + crest.width / 4, crest.y + crest.height / 2);
            if (c.division) {
                const int number = *c.division + 1;
                EXPECT_EQ(details->divisionImage->sprite, DivisionCrests::Key(number));
                // The shield in its division's colour, the number in white across it.
                EXPECT_TRUE(Near(middle, DivisionCrests::Body(number), 0.04f))
                    << middle.r << " " << middle.g << " " << middle.b;
                EXPECT_GT(Brightest(f, {crest.x + crest.width * 0.35f, crest.y + crest.height * 0.3f, crest.width * 0.3f,
                                        crest.height * 0.4f}),
                          0.95f);
            } else {
                EXPECT_FALSE(details->divisionImage->gameObject()->activeSelf());
                // The panel's dark blue where the crest would stand, as beside it.
                const Color panel = At(f, crest.x - 10, crest.y + crest.height / 2);
                EXPECT_LT(panel.r + panel.g + panel.b, 0.5f);
                EXPECT_TRUE(Near(middle, panel, 0.02f)) << middle.r << " " << middle.g << " " << middle.b;
            }
            // The competition's name and the stadium's in light strokes on the panel.
            EXPECT_GT(Brightest(f, OnScreen(details->divisionNameText->gameObject())), 0.8f);
            EXPECT_GT(Brightest(f, OnScreen(details->stadiumNameText->gameObject())), 0.7f);
        }
        Object::Destroy(service);
        Frames(1);
    }
}
