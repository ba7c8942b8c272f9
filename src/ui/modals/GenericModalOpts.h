#pragma once
// The record of the generic confirmation modal: which buttons it shows and
// what each runs, and (in InitModalData, written by each kind of record) its
// texts and image. Features make their own kinds of confirmation by deriving
// from it; the connection-lost warning is the one kind defined here.
#include "ui/modals/BaseModalEvent.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>

class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace GVX {

class GenericModalOpts : public BaseModalEvent {
public:
    // Indexes of TextComponents.
    enum TextIndex { Title = 0, Content = 1, Proceed = 2, Cancel = 3, Cash = 4, SecondConfirm = 5, ImageCaption = 6 };

    mutable std::array<Handle<ui::Text>, 7> TextComponents;
    mutable Handle<GameObject> contentContainer, imageContainer, imageParent;
    mutable Handle<ui::Image> modalImage;
    bool cancelButtonEnabled = false;
    bool shopButtonEnabled = false;
    std::function<void()> OnConfirm, OnCancel, OnShop, OnSecondaryAction;
    bool isPurchase = true;
    bool freecurrencyPurchase = false;
    bool confirmSecondButtonEnabled = false;

    // Takes the modal's texts, the button's image holder and the content,
    // then fills them.
    void PopulateModal(const std::array<Handle<ui::Text>, 7>& texts, GameObject* buttonImage, GameObject* content) const;
    virtual void InitModalData() const = 0;
    // Shows the button's image of the given sprite kind and id (kind 0: none).
    void AssignImageToButton(int spriteKind, int id) const;
    void CloseModal() const;

    // Loads a sprite of a kind and id into an image (the art loader installs it).
    static inline std::function<void(ui::Image&, int kind, int id)> LoadSprite = [](ui::Image&, int, int) {};

protected:
    GenericModalOpts() : BaseModalEvent(UIConstants::Modal::Generic) {}
    void SetText(int index, const std::string& text) const;
};

// The generic modal as the match scene's lost-connection warning: the app
// core's `DisconnectedWarningOpts` event opens it with its status text.
class DisconnectedWarningModalOpts : public GenericModalOpts {
public:
    std::string disconnectionStatus;
    explicit DisconnectedWarningModalOpts(std::string status = {}) : disconnectionStatus(std::move(status)) {}
    void InitModalData() const override;
};

}  // namespace GVX
