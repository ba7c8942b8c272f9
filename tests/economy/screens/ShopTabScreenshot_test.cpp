// The packs tab drawn for real from the backend's catalogue: the products
// as the real backend serves them with its sale switch on, loaded by the
// game's shop loader (sale and ownership flags set), drawn as tiles in a
// window under a virtual X server and checked as pixels: each tile's
// prices, the sale ribbon and the sale price on the packs on sale.
#include "ui/widgets/WidgetScene.h"

#include "economy/screens/ShopTileGrid.h"
#include "economy/shop/ShopLoader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/BackendProcess.h"
#include "support/OverlayPixels.h"
#include "ui/widgets/WidgetBuilder.h"

#include "app/backend/HttpExchange.h"

#include <cmath>

using namespace GVX;

namespace {

constexpr int W = 640, H = 400;
constexpr Color Background{0.05f, 0.05f, 0.07f, 1};

// The products the real backend serves, with "Pack_Sale" switched on there.
nlohmann::json servedProducts() {
    BackendProcess::Options options;
    options.recordRequests = false;
    options.config = {{"remoteConfig", {{"Pack_Sale", "true"}}}};
    BackendProcess backend(options);
    const auto exchange = [&](const std::string& method, const std::string& target, const std::string& body,
                              const std::string& bearer) {
        GVX::HttpRequest request;
        request.method = method;
        request.url = backend.baseAddress() + target;
        request.body = body;
        request.headers = {{"Content-Type", "application/json"}};
        if (!bearer.empty()) request.headers.push_back({"Authorization", "Bearer " + bearer});
        request.caFile = backend.caFile().string();
        return nlohmann::json::parse(GVX::HttpExchange::Perform(request).body);
    };
    const auto token = exchange("POST", "SignInAnonymously", R"({"deviceId": "shop-tab"})", "")["idToken"].get<std::string>();
    return exchange("GET", "GetUpdatedShopProducts?lastUpdated=0", "", token);
}

}  // namespace

struct ShopTabScreenshot : widgettest::WidgetScene, testsupport::OverlayPixels {
    ShopTabScreenshot() : OverlayPixels("shop-tab", "economy-frames", W, H, Background) {}

    void SetUp() override {
        WidgetScene::SetUp();
        ui::Canvas::SetScreenSize({W, H});
        widgets::MakeImage(canvas->transform(), "Backdrop", widgets::Place::Fill(), Background)->raycastTarget = false;
    }
    static ui::Rect RectOf(const Component* c) { return c->gameObject()->GetComponent<ui::RectTransform>()->canvasRect(); }
    template <class Test>
    static int Count(const render::Texture& f, const ui::Rect& r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (test(f.GetPixel(x, y))) ++n;
        return n;
    }
};

TEST_F(ShopTabScreenshot, ThePacksTabShowsTheBackendsSalePrices) {
    EventManager bus;
    ShopLoader loader(bus);
    loader.RemoteConfigValue = [](const std::string& key) -> std::optional<std::string> {
        if (key == "Pack_Sale") return std::string("true");
        return std::nullopt;
    };
    loader.LoadProducts(servedProducts());
    const auto& packs = loader.Controller.GetProductsByCategoryName("Pack");
    ASSERT_EQ(packs.size(), 4u);
    auto* grid = ShopTileGrid::Build(canvas->transform(), 20, 40, 600, 320, 2, 2);
    grid->Draw(packs);
    // The sale price of the silver pack, as the backend charges it.
    EXPECT_EQ(grid->tiles[1].name->text, "Silver Pack");
    EXPECT_EQ(grid->tiles[1].coins->text, "187");
    EXPECT_EQ(grid->tiles[1].cash->text, "1875");
    const render::Texture& frame = Draw("shop-packs-tab");
    const auto red = [](const Color& c) { return c.r > 0.8f && c.g < 0.3f && c.b < 0.3f; };
    const auto coins = [](const Color& c) { return c.r > 0.8f && c.g > 0.65f && c.b < 0.45f; };
    for (const auto& tile : grid->tiles) {
        EXPECT_GT(Count(frame, RectOf(tile.saleRibbon), red), 300);
        EXPECT_GT(Count(frame, RectOf(tile.coins), coins), 15);
        EXPECT_FALSE(tile.owned->gameObject()->activeInHierarchy());
    }
}
