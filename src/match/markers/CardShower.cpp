/*
 * Switches the card by the state's normalised time; past 0.8 both tests can pass in one update,
 * and their order leaves the card hidden.
 */
#include "match/markers/CardShower.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

void CardShower::OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) {
    GameObject* card = refereeCardObject.get();
    if (info.normalizedTime > 0.2f && !cardShown) {
        cardShown = true;
        if (card) card->SetActive(true);
    }
    if (info.normalizedTime > 0.8f) {
        cardShown = false;
        if (card) card->SetActive(false);
    }
}
