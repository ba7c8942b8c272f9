/*
 * Supplies the default drawing hooks, which pass the work to the asset and image services, and
 * lets `Reset` put them back after a replacement.
 */
#include "economy/cosmetics/CosmeticArt.h"

#include "app/assets/AddressablesController.h"
#include "app/images/ImageController.h"

namespace GVX::CosmeticArt {

namespace {
void drawSprite(Kind kind, std::int32_t id, ui::Image* image, Done done) {
    if (AddressablesController* assets = AddressablesController::Instance.get(); assets && image) {
        assets->LoadSpriteByIDAndType(kind, id, image, std::move(done));
        return;
    }
    // With no service or no image, `done` still runs, so a caller that waits for the drawing is
    // not left hanging.
    if (done) done();
}
void drawPicture(const std::string& name, ui::Image* image) {
    if (ImageController* images = ImageController::GetInstance(); images && image)
        images->LoadImage(name, image, ImageType::Generic, 0);
}
}  // namespace

std::function<void(Kind, std::int32_t, ui::Image*, Done)> Draw = drawSprite;
std::function<void(const std::string&, ui::Image*)> DrawPicture = drawPicture;

void Reset() {
    Draw = drawSprite;
    DrawPicture = drawPicture;
}

}  // namespace GVX::CosmeticArt
