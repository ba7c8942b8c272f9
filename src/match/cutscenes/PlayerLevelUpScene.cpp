/*
 * Sets up and runs the level-up cut-scene for one owned player. InitialiseScene checks the player
 * and the director, wires the listeners, dresses the model, requests the card, picks a celebration
 * and starts the timeline. From then on the director drives it: its played event shows the skip
 * button, and its stopped event, also the one SkipAmimation causes, leads to OnAnimationEnd, which
 * closes the scene. Card and badge arrive through callbacks that check a handle before touching
 * this component.
 */
#include "match/cutscenes/PlayerLevelUpScene.h"

#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "app/assets/PlayerCardBase.h"
#include "match/cutscenes/DivisionCutScenes.h"
#include "match/cutscenes/MenuCutSceneApp.h"
#include "match/cutscenes/MenuPlayerCutScenes.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

#include <exception>

namespace GVX {

namespace {

// An account that throws and one without this player both give an empty result, so the caller has
// a single failure case; only the exception is logged here.
std::optional<Player> OwnedPlayer(std::int32_t playerID) {
    try {
        return GVXAccount().GetPlayer(playerID);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Level-up cut-scene: the account cannot be read: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

bool PlayerLevelUpScene::InitialiseScene(ui::Button* skipAnimation, std::int32_t playerID) {
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    // Done before the checks, so that a failed start does not leave the spinner up.
    app.HideSpinner();
    showcasePlayer = OwnedPlayer(playerID);
    if (!showcasePlayer) {
        Debug::LogError("Level-up cut-scene: the user owns no player " + std::to_string(playerID));
        return false;
    }
    director = GetComponent<::PlayableDirector>();
    if (!director) {
        Debug::LogError("Level-up cut-scene: no timeline director");
        return false;
    }
    skipAnimationBtn = skipAnimation;
    if (skipAnimation) {
        Handle<PlayerLevelUpScene> self(this);
        skipAnimation->onClick.AddListener([self] {
            if (self) self->SkipAmimation();
        });
    }
    // Cleared first, so that setting the scene up again does not make one stop or play call the
    // handlers twice.
    director->ClearListeners();
    director->AddStoppedListener([this](::PlayableDirector&) { OnAnimationEnd(); });
    director->AddPlayedListener([this](::PlayableDirector&) { OnAnimationPlay(); });

    Transform* canvas = transform()->Find("CanvasPlayerCard");
    playerCardCanvas = canvas ? canvas->gameObject() : nullptr;
    Transform* card = canvas ? canvas->Find("PlayerCard") : nullptr;
    playerCard = card ? card->gameObject() : nullptr;
    if (!playerCard) Debug::LogWarning("Level-up cut-scene: no \"CanvasPlayerCard/PlayerCard\"");
    playerSceneModels.clear();
    if (Transform* root = transform()->Find(PostMatchCutscene::ModelRootPath(0))) playerSceneModels.push_back(root);
    else Debug::LogWarning("Level-up cut-scene: no model root " + PostMatchCutscene::ModelRootPath(0));
    // Whatever his position, he is dressed as an outfield player; a keeper
    // keeps the keeper's colours his position gives.
    if (!playerSceneModels.empty()) app.DressShowcasePlayer(playerSceneModels.front(), *showcasePlayer, ShirtNumber);
    CreateCard();

    // The upper bound passed to Range is the list's size, one past the last index, so the draw
    // must leave it out.
    const std::vector<std::string>& celebrations = LevelUpCelebration::Names();
    LevelUpCelebration::Choose(
        director.get(),
        celebrations[static_cast<std::size_t>(Random::Range(0, static_cast<int>(celebrations.size())))]);
    // A timeline already playing from its object's activation counts as played now.
    playing_ = true;
    // playing_ has to be set by now, because OnAnimationEnd ignores a stop while it is false. A
    // director that is already playing gets no Play call, so the handler is called directly to
    // show the skip button.
    if (director->state() == ::PlayableDirector::PlayState::Playing) OnAnimationPlay();
    else director->Play();
    app.CutSceneStarted();
    AwaitBadge();
    return true;
}

void PlayerLevelUpScene::CreateCard() {
    if (!playerCard || !AddressablesController::Instance) return;
    Handle<PlayerLevelUpScene> self(this);
    AddressablesController::Instance->CreateBlankPlayerCard(
        CardConstants::CardSize::Large, showcasePlayer->CardType, playerCard->transform(), [self](GameObject* card) {
            if (!card) {
                Debug::LogWarning("Level-up cut-scene: no large card template");
                return;
            }
            if (!self) return;
            if (auto* base = card->GetComponentInChildren<PlayerCardBase>(true))
                base->InitUsersPlayerCard(*self->showcasePlayer);
            if (auto* animator = card->GetComponentInChildren<Animator>(true)) animator->Play(CardAnimation);
        });
}

void PlayerLevelUpScene::AwaitBadge() {
    if (!AddressablesController::Instance) return;
    std::int32_t badge = 0;
    try {
        badge = GVXAccount().Club().BadgeID;
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Level-up cut-scene: no club badge: ") + e.what());
        return;
    }
    Handle<PlayerLevelUpScene> self(this);
    AddressablesController::Instance->GetUsersSavedBadgeAsTexture(badge, [self](render::TexturePtr texture) {
        if (self) self->badgeTexture = std::move(texture);
    });
}

void PlayerLevelUpScene::OnAnimationPlay() { MenuCutSceneApp::Instance().SetSkipButtonShown(true); }

void PlayerLevelUpScene::SkipAmimation() {
    if (::PlayableDirector* d = director.get()) d->Stop();
}

void PlayerLevelUpScene::OnAnimationEnd() {
    // A stop that comes before the start or after the first one is ignored, so the input is given
    // back and the scene unloaded once per run.
    if (!playing_) return;
    playing_ = false;
    MenuCutSceneApp& app = MenuCutSceneApp::Instance();
    app.CutSceneEnded();
    // The main screen returns only from the unload callback, which captures the app and not this
    // component, since the component belongs to the scene being unloaded.
    app.UnloadScene(SceneName, [&app] { app.SetMainScreenShown(true); });
}

}  // namespace GVX
