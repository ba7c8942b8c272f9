// The advice texts of the phrase catalogue: each builder chooses a phrase
// list from the match situation it is given, picks one sentence and fills
// its placeholders where it does so.
#include "match/assistant/AssistantManager.h"
#include "match/assistant/AssistantManagerText.h"

#include "app/core/Translation.h"

#include <optional>
#include <string>

namespace {

using T = AssistantManagerText;
using PhraseList = T::PhraseList;

// Seen from the side whose score is given first. The builders here that depend on the score reduce
// their two scores to this state first, so the size of a lead has no influence on the choice made
// through it.
enum class ScoreState { Winning, Drawing, Losing };

ScoreState StateOf(int own, int opponent) {
    return own > opponent ? ScoreState::Winning : own == opponent ? ScoreState::Drawing : ScoreState::Losing;
}

// Returns a reference to the chosen list itself, not a copy, so a caller may keep its address;
// pass lists that outlive the call, such as the static catalogue lists. The three lists have the
// same type, so swapped arguments compile and pick the wrong sentence.
const PhraseList& ByScore(ScoreState state, const PhraseList& winning, const PhraseList& drawing,
                          const PhraseList& losing) {
    return state == ScoreState::Winning ? winning : state == ScoreState::Drawing ? drawing : losing;
}

// Fill, name form, with every text empty but the player name.
std::string FillNamed(const std::string& sentence, const std::string& playerName = {}) {
    // The values are collected even for a sentence without placeholders, so without a running
    // match each fill logs an error about the opponent's name and still returns the sentence.
    return Translation::TemplateReplace(sentence, T::GetReplacements(playerName, "", "", ""));
}

// Fill, number form: the player placeholder names line-up number 0 of the
// user's side.
std::string FillNumbered(const std::string& sentence, const std::string& compName, const std::string& areaName) {
    return Translation::TemplateReplace(sentence, T::GetReplacements(0, compName, areaName, ""));
}

std::string Pick(const PhraseList& list) { return T::GetRandomStringFromList(list); }

// The index of the lowest score below zero, the earlier one on equal
// scores; none when no score is below zero.
std::optional<std::size_t> WeakestIndex(const std::vector<int>& values) {
    std::optional<std::size_t> weakest;
    // Starting at 0 keeps zero and positive scores out: {2, -1, -3} gives index 2, {4, 0, 1} gives
    // none, and {-2, 0, -2} gives 0.
    int lowest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < lowest) {
            lowest = values[i];
            weakest = i;
        }
    }
    return weakest;
}

// The list of the weakest statistic; none for no weakest index or one of 3
// or more.
const PhraseList* AreaList(const std::vector<int>& values, const PhraseList& possession, const PhraseList& shots,
                           const PhraseList& passing) {
    // Just the single lowest score counts. For {0, -1, -4} the answer is the passing list and the
    // -1 for shots goes unmentioned; for {0, -1, -4, -9} index 3 wins and the answer is null,
    // although two named areas are below zero.
    const std::optional<std::size_t> weakest = WeakestIndex(values);
    if (!weakest) return nullptr;
    switch (*weakest) {
        case 0: return &possession;
        case 1: return &shots;
        case 2: return &passing;
        default: return nullptr;
    }
}

}  // namespace

std::string AssistantManagerText::GetStringForRatingsComparison(int) { return {}; }

// The gap picks one of three rows and the score picks the list within it. Both limits are
// inclusive: a gap of 5.0 at 2:1 uses PerformingWellAdvantage, a gap of -4.9 at 1:1 uses
// PerformingSimilarEven. A gap that meets neither comparison falls to the even row, so the pointer
// is set on every path before it is dereferenced.
std::string AssistantManagerText::GetPerformanceReviewString(float ratingsGap, int playerScore, int opponentScore) {
    const ScoreState state = StateOf(playerScore, opponentScore);
    const PhraseList* list = nullptr;
    if (ratingsGap >= 5.0f)
        list = &ByScore(state, PerformingWellAdvantage, PerformingSimilarAdvantage, PerformingPoorlyAdvantage);
    else if (ratingsGap <= -5.0f)
        list = &ByScore(state, PerformingWellDisadvantage, PerformingSimilarDisadvantage, PerformingPoorlyDisadvantage);
    else
        list = &ByScore(state, PerformingWellEven, PerformingSimilarEven, PerformingPoorlyEven);
    return FillNamed(Pick(*list));
}

// The friendly flag is tested first and wins when both are set; a fixture that is neither gives
// the empty text. A friendly line is returned without a fill, so compName matters just for a
// final.
std::string AssistantManagerText::GetFixtureText(bool isFreindly, bool isFinal, const std::string& compName) {
    if (isFreindly) return Pick(Freindly);
    // Final holds keys, so the picked line must be translated before the fill: the placeholders
    // stand in the translated sentence, not in the key.
    if (isFinal) return FillNumbered(Translation::GetText(Pick(Final)), compName, "");
    return {};
}

// AccuracyText holds keys as well, so the translation comes between the pick and the fill; the
// argument becomes the Area Name value.
std::string AssistantManagerText::GetLowAccuracyText(const std::string& withLowAccuracy) {
    return FillNumbered(Translation::GetText(Pick(AccuracyText)), "", withLowAccuracy);
}

// The prefix is not put in front of the sentence; it becomes the Area Name value.
std::string AssistantManagerText::GetStringForPossession(const std::string& prefix) {
    return FillNumbered(Pick(PossessionStrings), "", prefix);
}

std::string AssistantManagerText::GetTeamPossessionString() { return Pick(TeamPossessionStrings); }

std::string AssistantManagerText::GetLowPassSuccessText(const std::string& withLowPassSuccess) {
    return FillNumbered(Pick(PassText), "", withLowPassSuccess);
}

std::string AssistantManagerText::GetFlankComparisonText(int flank, bool hasAdvantage) {
    const PhraseList& list = flank == 1   ? (hasAdvantage ? LeftFlankAdvantage : LeftFlankDisadvantage)
                             : flank == 2 ? (hasAdvantage ? CenterAdvantage : CenterDisadvantage)
                                          : (hasAdvantage ? RightFlankAdvantage : RightFlankDisadvantage);
    return FillNumbered(Pick(list), "", "");
}

std::string AssistantManagerText::GetDefenceText(bool defenderAdvantage) {
    return FillNamed(Pick(defenderAdvantage ? DefendersAdvantage : DefendersDisadvantage));
}

// With a defenceScore of 1 or more the result is one sentence and values is not read. Otherwise a
// sentence for the match score is followed by one on the weakest area: {-1, -3, 0} at 0:1 with
// defenceScore 0 gives a line of DefendersDoingPoorlyLosing and one of DefendersLettingShotsIn.
std::string AssistantManagerText::GetDefenderText(const std::vector<int>& values, int playerScore, int opponentScore,
                                                  int defenceScore) {
    const ScoreState state = StateOf(playerScore, opponentScore);
    if (defenceScore >= 1) {
        const std::string sentence = FillNamed(
            Pick(ByScore(state, DefendersDoingWellWinning, DefendersDoingWellDrawing, DefendersDoingWellLosing)));
        return state == ScoreState::Losing ? sentence + " " : sentence;
    }
    const std::string sentence = FillNamed(
        Pick(ByScore(state, DefendersDoingPoorlyWinning, DefendersDoingPoorlyDrawing, DefendersDoingPoorlyLosing)));
    return sentence + " " + GetTextForAreaDefendersDoingPoorly(values);
}

std::string AssistantManagerText::GetTextForAreaDefendersDoingPoorly(const std::vector<int>& values) {
    // A possession weakness uses the attackers' list, so a change to AttackerPoorPossession
    // changes the defence report and the attack report alike.
    const PhraseList* list = AreaList(values, AttackerPoorPossession, DefendersLettingShotsIn, DefendersNotIntercepting);
    return list ? FillNamed(Pick(*list)) : std::string();
}

std::string AssistantManagerText::GetAttackAdvantageDisadvantageText(bool attackerAdvantage) {
    return Pick(attackerAdvantage ? AttackerAdvantage : AttackerDisadvantage);
}

// Built like GetDefenderText, but both branches end with a space, so another text can be appended
// directly. With no area below zero the poor report ends with two spaces, because the area text
// between them is empty.
std::string AssistantManagerText::GetAttackText(const std::vector<int>& values, int playerScore, int opponentScore,
                                                int attackerScore) {
    const ScoreState state = StateOf(playerScore, opponentScore);
    if (attackerScore >= 1)
        return FillNamed(Pick(
                   ByScore(state, AttackersDoingWellWinning, AttackersDoingWellDraw, AttackersDoingWellLosing))) +
               " ";
    return FillNamed(Pick(ByScore(state, AttackersDoingPoorlyWinning, AttackersDoingPoorlyDraw,
                                  AttackersDoingPoorlyLosing))) +
           " " + GetTextForAreaAttackersDoingPoorly(values) + " ";
}

std::string AssistantManagerText::GetTextForAreaAttackersDoingPoorly(const std::vector<int>& values) {
    const PhraseList* list = AreaList(values, AttackerPoorPossession, AttackerPoorAccuracy, AttackersIntercepted);
    return list ? FillNamed(Pick(*list)) : std::string();
}

std::string AssistantManagerText::GetHalfTimeScoreText(int myScore, int opponentScore) {
    return Pick(ByScore(StateOf(myScore, opponentScore), HalfTimeWinningText, HalfTimeDrawingText,
                        HalfTimeLosingText));
}

// The passed scores decide between drawing, winning and losing, while the size of the margin is
// asked from the AssistantManager singleton, so both must describe the same moment of the match.
std::string AssistantManagerText::GetNearEndScoreText(int myScore, int opponentScore) {
    switch (StateOf(myScore, opponentScore)) {
        case ScoreState::Drawing: return Pick(NearEndDrawingText);
        case ScoreState::Winning:
            // The list is tested along with the margin because RemoveAllReferencesToSubs empties
            // EasyVictory. Without the test a large lead would then give an empty text instead of
            // an ordinary winning sentence. HopelessLoss is treated the same way below.
            if (AssistantManager::Instance().IsPlayerWinningByLargeMargin() && EasyVictory && !EasyVictory->empty())
                return Pick(EasyVictory);
            return Pick(NearEndWinningText);
        case ScoreState::Losing:
            if (AssistantManager::Instance().IsPlayerLosingByLargeMargin() && HopelessLoss && !HopelessLoss->empty())
                return Pick(HopelessLoss);
            return Pick(NearEndLosingText);
    }
    return {};
}

// Here the prefix is joined in front. The lines begin with a space, so "Our defenders" becomes
// "Our defenders are performing poorly in this match" and so on.
std::string AssistantManagerText::GetPoorPerformanceText(const std::string& prefix) {
    return prefix + Pick(PoorPerformanceText);
}

std::string AssistantManagerText::GetRatingsText(const std::string& nameOfPlayer) {
    return FillNamed(Pick(RatingsText), nameOfPlayer);
}

std::string AssistantManagerText::GetCardWarningText(const std::string& playerWarned) {
    return FillNamed(Pick(CardWarningText), playerWarned);
}

std::string AssistantManagerText::GetInjuryWarningText(const std::string& playerInjured) {
    return FillNamed(Pick(InjuryWarningText), playerInjured);
}

std::string AssistantManagerText::GetFitnessWarningText(const std::string& prefix) {
    return FillNamed(Pick(FitnessWarningText), prefix);
}

std::string AssistantManagerText::GetFitnessSubWarningText(const std::string& prefix) {
    return FillNamed(Pick(FitnessSubWarningText), prefix);
}

// Joins up to three sentences in the order midfield, attack, defence, each followed by a space;
// the attack part is added for every input. Attack -2, midfield 2 and defence 1 give the midfield
// majority sentence, then the outnumbered attack sentence, and nothing on the defence.
std::string AssistantManagerText::GetFormationWarningString(int attackerDifference, int midfieldDifference,
                                                            int defenderDifference) {
    std::string text;
    if (midfieldDifference >= 2)
        text += Pick(PlayerMidfieldOutnumberOppMidfield) + " ";
    else if (midfieldDifference <= -2)
        text += Pick(PlayerMidfieldOutnumberedByOppMidfield) + " ";
    text += Pick(attackerDifference >= -1 ? PlayerAttackersOutnumberDefence : PlayerAttackersOutnumberdDefence) + " ";
    if (defenderDifference >= 2)
        text += Pick(PlayerDefenceOutnumberAttackers) + " ";
    else if (defenderDifference <= 0)
        text += Pick(PlayerDefenceOutnumberdAttackers) + " ";
    return text;
}

// Returns a heading and three lines such as "Attackers: 3:4", with no line break at the end. The
// unit labels are fixed English text and do not pass through Translation.
std::string AssistantManagerText::GetPositionComparisonString(int playerAttackers, int opponentAttackers,
                                                              int playerMidfielders, int opponentMidfielders,
                                                              int playerDefenders, int opponentDefenders) {
    auto line = [](const char* unit, int own, int other) {
        return std::string(unit) + std::to_string(own) + ":" + std::to_string(other);
    };
    return Pick(PositionComparison) + "\n" + line("Attackers: ", playerAttackers, opponentAttackers) + "\n" +
           line("Midfielders: ", playerMidfielders, opponentMidfielders) + "\n" +
           line("Defenders: ", playerDefenders, opponentDefenders);
}

// After a load MidfieldDoingPoorlyWin has no lines, so a poor midfield report while winning starts
// with a space and consists of the area text alone.
std::string AssistantManagerText::GetMidfielderAnalysisText(const std::vector<int>& values, int playerScore,
                                                            int opponentScore, int midfielderScore) {
    const ScoreState state = StateOf(playerScore, opponentScore);
    if (midfielderScore >= 1)
        return Pick(ByScore(state, MidfieldDoingWellWin, MidfieldDoingWellDraw, MidfieldDoingWellLose)) + " ";
    return Pick(ByScore(state, MidfieldDoingPoorlyWin, MidfieldDoingPoorlyDraw, MidfieldDoingPoorlyLose)) + " " +
           GetTextForAreaMidfieldersDoingPoorly(values) + " ";
}

std::string AssistantManagerText::GetTextForAreaMidfieldersDoingPoorly(const std::vector<int>& values) {
    const PhraseList* list = AreaList(values, MidfieldPoorPossession, MidfieldPoorAccuracy, MidfieldersNotMovingBall);
    return list ? Pick(*list) : std::string();
}

std::string AssistantManagerText::GetLowShotsText() { return Pick(OnLowShots); }

// A second sentence follows the general comment when attack and defence differ by at least 2:
// attack 3 and defence 5 give -2 and a Defensive line, while 4 and 3 give 1 and the comment alone.
// Both parts get their own fill, so the formation name may appear in either.
std::string AssistantManagerText::GetPreMatchFormationComment(const std::string& formationName, int attack,
                                                              int defence) {
    auto fill = [&formationName](const std::string& sentence) {
        return Translation::TemplateReplace(sentence, GetReplacements("", "", "", formationName));
    };
    const std::string comment = fill(Translation::GetText(FormationComment));
    const int d = attack - defence;
    if (d <= -2) return comment + fill(Pick(Defensive));
    if (d >= 2) return comment + fill(Pick(Aggressive));
    return comment;
}
