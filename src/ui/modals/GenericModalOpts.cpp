/*
 * Lets a confirmation record write its texts and image into the open modal. PopulateModal stores
 * the modal's parts in the record's mutable handles and then calls InitModalData, where each kind
 * of record uses SetText and AssignImageToButton on them.
 */
#include "ui/modals/GenericModalOpts.h"

#include "app/core/Translation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"

namespace GVX {

void GenericModalOpts::PopulateModal(const std::array<Handle<ui::Text>, 7>& texts, GameObject* buttonImage,
                                     GameObject* content) const {
    TextComponents = texts;
    contentContainer = content;
    if (content) {
        if (Transform* t = content->transform()->Find("ImageContainer")) imageContainer = t->gameObject();
        if (Transform* t = content->transform()->Find("ImageContainer/Image")) modalImage = t->gameObject()->GetComponent<ui::Image>();
    }
    imageParent = buttonImage;
    // Has to stay last, because the helpers it calls work on the handles stored above.
    InitModalData();
}

// An index outside 0 to 6 or an empty handle is ignored, so a record may set a text the layout
// lacks.
void GenericModalOpts::SetText(int index, const std::string& text) const {
    if (index >= 0 && index < 7 && TextComponents[static_cast<std::size_t>(index)])
        TextComponents[static_cast<std::size_t>(index)]->text = text;
}

void GenericModalOpts::AssignImageToButton(int spriteKind, int id) const {
    // A kind of 0 leaves the image object as it is and does not hide it.
    if (spriteKind == 0 || !imageParent) return;
    if (Transform* t = imageParent->transform()->Find("Image")) {
        if (auto* image = t->gameObject()->GetComponent<ui::Image>()) LoadSprite(*image, spriteKind, id);
        t->gameObject()->SetActive(true);
    }
}

void GenericModalOpts::CloseModal() const {
    if (ModalController::Instance) ModalController::Instance->CloseModal(ModalID);
}

void DisconnectedWarningModalOpts::InitModalData() const {
    SetText(Title, Translation::GetText("settings-disconnected"));
    SetText(Content, disconnectionStatus);
}

}  // namespace GVX
