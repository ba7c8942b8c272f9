/*
 * Turns match events into a player's form and confidence and works out both on demand. Win, loss
 * and bonus events go through adjust, which appends a section of running form totals; wins and
 * losses can also shift confidence through its set. Reading form blends the totals with a neutral
 * 6, while reading confidence computes the decay since the last change, so nothing needs updating
 * as time passes.
 */
#include "me/player/cForm.h"

#include "me/flow/cMatch.h"
#include "me/geometry/cRand.h"
#include "me/pitch/RunningEngine.h"
#include "me/player/cPlayer.h"
#include "me/setup/cConfidenceConstants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ME {

namespace {

float draw(const char* who) { return RunningEngine::generator(who).Float(); }

}  // namespace

cFormSection::cFormSection(float success_, float tries_, float addons_, float timeOffset)
    : cMatchSection(cMatch::simTime + timeOffset), success(success_), tries(tries_), addons(addons_) {}

cConfidenceSection::cConfidenceSection(float level_, std::int32_t sign_, float timeOffset)
    : cMatchSection(cMatch::simTime + timeOffset), level(level_), sign(sign_) {}

cForm::cForm(cPlayer* player_) : player(player_) {
    // Starting at 1.5 out of 2.5 gives exactly the neutral 6 and softens the first events' effect
    // on the ratio.
    formList.sections.push_back(makeRef<cFormSection>(1.5f, 2.5f, 0.0f, 0.0f));
}

float cForm::get(float time) const {
    Ref<cFormSection> s = formList.getSection(0.0f).cast<cFormSection>();
    float value = 6.0f;
    if (s->tries > 0.0f) {
        // The weight reaches 1 at 3000 after startTime. With 2.5 successes in 3.5 tries the raw
        // rating is 7.14; at 1500 the weight of 0.5 gives 6.57.
        const float w = std::min((time - player->startTime) * 0.02f / 60.0f, 1.0f);
        value = (s->success / s->tries * 10.0f - 6.0f) * w + 6.0f;
    }
    return std::clamp(value + s->addons, 3.0f, 10.0f);
}

void cForm::adjust(float successChange, float triesChange, float addonsChange) {
    // Read before the chop because the new section carries these totals forward.
    Ref<cFormSection> s = formList.getSection(0.0f).cast<cFormSection>();
    formList.chopEnd(0.0f);
    formList.sections.push_back(
        makeRef<cFormSection>(s->success + successChange, s->tries + triesChange, s->addons + addonsChange, 0.0f));
}

// The mask may combine lines: 6 matches both defender (2) and midfield (4).
bool cForm::matches(std::int32_t types) const { return (types & static_cast<std::int32_t>(player->type)) != 0; }

void cForm::AddWinOrLoss(std::int32_t types, bool succeeded, const std::array<float, 2>* confidence,
                         const std::array<float, 2>& form) {
    if (!matches(types)) return;
    // From 1.5 of 2.5 with weights of 1, a success gives 2.3 of 3.3 (6.97) and a failure 1.5 of
    // 3.5 (4.29).
    if (succeeded) adjust(0.8f * form[1], 0.8f * form[1], 0.0f);
    else adjust(0.0f, form[0], 0.0f);
    if (confidence) player->confidence->set(succeeded ? (*confidence)[1] : (*confidence)[0]);
}

void cForm::AddWin(std::int32_t types, float confidenceChange, float formWeight) {
    if (!matches(types)) return;
    adjust(formWeight, formWeight, 0.0f);
    player->confidence->set(confidenceChange);
}

void cForm::AddLoss(std::int32_t types, float confidenceChange, float formWeight) {
    if (!matches(types)) return;
    adjust(0.0f, formWeight, 0.0f);
    player->confidence->set(confidenceChange);
}

void cForm::updateAddons(formAddonTypes type) {
    switch (type) {
    case formAddonTypes::GOAL: adjust(0.0f, 0.0f, 1.0f); break;
    case formAddonTypes::OWN_GOAL: adjust(0.0f, 0.0f, -1.0f); break;
    case formAddonTypes::YELLOW_CARD:
        // The draw is consumed even when nothing changes, so skipping it would shift later draws.
        if (draw("cForm::updateAddons") > 0.8f) adjust(0.0f, 0.0f, -1.0f);
        break;
    case formAddonTypes::RED_CARD:
    case formAddonTypes::LOSING:
        if (draw("cForm::updateAddons") > 0.9f) adjust(0.0f, 0.0f, -2.0f);
        break;
    default: break;
    }
}

cConfidence::cConfidence(cPlayer* player_)
    : baseLevel(cConfidenceConstants::baseLevel),
      halfLife(cConfidenceConstants::halfLife),
      currentLevel(cConfidenceConstants::baseLevel),
      player(player_) {
    matchList.sections.push_back(makeRef<cConfidenceSection>(0.0f, 1, 0.0f));
}

float cConfidence::get(float offset) {
    const float now = cMatch::simTime + offset;
    if (now == currentTime) return currentLevel;
    Ref<cConfidenceSection> s = matchList.getSection(offset).cast<cConfidenceSection>();
    const float leadership = player->attributes->leadership.value;
    const float d = s->level > baseLevel ? halfLife + 5.0f * leadership : halfLife - 5.0f * leadership;
    // After a time d about 37% of the offset from the base remains.
    const float level =
        baseLevel + s->level * std::pow(2.7182817f, -(now - s->t) / d) * static_cast<float>(s->sign);
    currentLevel = level;
    currentTime = now;
    return level;
}

float cConfidence::set(float delta) {
    // The change adds to what is left after decay: an offset of 0.2 with delta -0.5 becomes -0.3,
    // stored as level 0.3 and sign -1.
    const float c = std::clamp(get(0.0f) - baseLevel + delta, -0.5f, 1.5f);
    matchList.chopEnd(0.0f);
    matchList.sections.push_back(makeRef<cConfidenceSection>(std::fabs(c), c < 0.0f ? -1 : 1, 0.0f));
    // The get above cached the old level for this very time; without this reset it would be
    // returned again.
    currentTime = -1.0f;
    return std::fabs(c) + baseLevel;
}

}  // namespace ME
