/*
 * Loads, edits and drops the phrase lists and supplies what turns a list into advice: a random
 * line and the placeholder values. InitTranslations first gives the lists new objects and then
 * runs one loader per topic, which passes key fields through Translation except for two lists kept
 * as keys. Cleanup drops the same set that loading renews, and RemoveAllReferencesToSubs edits the
 * loaded lists in between. The lists are thread-local, so these steps and the picks must run on
 * the same thread. The placeholder values come from the running match; missing match data gives a
 * logged error and an empty opponent name.
 */
#include "match/assistant/AssistantManagerText.h"

#include "app/core/Translation.h"
#include "match/day/MatchdayContext.h"
#include "match/stats/MatchEventManager.h"
#include "match/stats/StatsMatch.h"
#include "me/flow/cMatch.h"
#include "me/team/cTeam.h"
#include "platform/Debug.h"
#include "platform/Random.h"

#include <array>
#include <initializer_list>

namespace {

using PhraseList = AssistantManagerText::PhraseList;

// Empties the list, keeping the list object (a new one when there is
// none), and appends the text of each key in order.
void Refill(PhraseList& list, std::initializer_list<std::string> keys) {
    // A list is null after Cleanup. An existing one is refilled in place, which shows through
    // every other pointer to the same object, so two names that share a list must be separated
    // before both are refilled.
    if (!list) list = std::make_shared<std::vector<std::string>>();
    list->clear();
    // The translated text is stored, not the key, so a change of language reaches the advice with
    // the next load.
    for (const std::string& key : keys) list->push_back(Translation::GetText(key));
}

// The same with the keys themselves, for the lists whose builders
// translate the line they pick.
void RefillWithKeys(PhraseList& list, std::initializer_list<std::string> keys) {
    if (!list) list = std::make_shared<std::vector<std::string>>();
    // assign replaces the old contents, so repeated loads do not add up.
    list->assign(keys.begin(), keys.end());
}

// The lists that loading gives new list objects and Cleanup drops: all but
// the two that are never loaded and the two midfield lists that their
// loader refills in place.
std::array<PhraseList*, 76> RenewedLists() {
    using T = AssistantManagerText;
    // Built on each call because the lists are thread-local: these are the calling thread's
    // addresses, and an array kept from another thread would point at that thread's lists. The
    // declared size must equal the number of entries, since missing ones would be null pointers
    // that InitTranslations and Cleanup dereference. A new list that Cleanup is to drop must be
    // entered here as well as in a loader.
    return {
        &T::EvenlyMatchedTeams,
        &T::SlightPlayerAdvantage,
        &T::SlightOpponentAdvantage,
        &T::LargePlayerAdvantage,
        &T::LargeOpponentAdvantage,
        &T::PerformingWellAdvantage,
        &T::PerformingSimilarAdvantage,
        &T::PerformingPoorlyAdvantage,
        &T::PerformingWellEven,
        &T::PerformingSimilarEven,
        &T::PerformingPoorlyEven,
        &T::PerformingWellDisadvantage,
        &T::PerformingSimilarDisadvantage,
        &T::PerformingPoorlyDisadvantage,
        &T::Freindly,
        &T::Final,
        &T::AccuracyText,
        &T::PossessionStrings,
        &T::TeamPossessionStrings,
        &T::PassText,
        &T::LeftFlankAdvantage,
        &T::LeftFlankDisadvantage,
        &T::RightFlankAdvantage,
        &T::RightFlankDisadvantage,
        &T::CenterAdvantage,
        &T::CenterDisadvantage,
        &T::DefendersDisadvantage,
        &T::DefendersAdvantage,
        &T::DefendersDoingWellWinning,
        &T::DefendersDoingWellDrawing,
        &T::DefendersDoingWellLosing,
        &T::DefendersDoingPoorlyWinning,
        &T::DefendersDoingPoorlyDrawing,
        &T::DefendersDoingPoorlyLosing,
        &T::DefendersLettingShotsIn,
        &T::DefendersNotIntercepting,
        &T::AttackerAdvantage,
        &T::AttackerDisadvantage,
        &T::AttackersDoingWellWinning,
        &T::AttackersDoingWellDraw,
        &T::AttackersDoingWellLosing,
        &T::AttackersDoingPoorlyLosing,
        &T::AttackersDoingPoorlyDraw,
        &T::AttackersDoingPoorlyWinning,
        &T::AttackerPoorPossession,
        &T::AttackerPoorAccuracy,
        &T::AttackersIntercepted,
        &T::HalfTimeDrawingText,
        &T::HalfTimeWinningText,
        &T::HalfTimeLosingText,
        &T::NearEndDrawingText,
        &T::NearEndWinningText,
        &T::NearEndLosingText,
        &T::HopelessLoss,
        &T::EasyVictory,
        &T::RatingsText,
        &T::CardWarningText,
        &T::InjuryWarningText,
        &T::FitnessWarningText,
        &T::FitnessSubWarningText,
        &T::PlayerAttackersOutnumberDefence,
        &T::PlayerAttackersOutnumberdDefence,
        &T::PlayerDefenceOutnumberAttackers,
        &T::PlayerDefenceOutnumberdAttackers,
        &T::PlayerMidfieldOutnumberOppMidfield,
        &T::PlayerMidfieldOutnumberedByOppMidfield,
        &T::MidfieldDoingWellWin,
        &T::MidfieldDoingWellDraw,
        &T::MidfieldDoingWellLose,
        &T::MidfieldDoingPoorlyWin,
        &T::MidfieldDoingPoorlyDraw,
        &T::MidfieldDoingPoorlyLose,
        &T::MidfieldersNotMovingBall,
        &T::OnLowShots,
        &T::Aggressive,
        &T::Defensive
    };
}

}  // namespace

void AssistantManagerText::InitTranslations() {
    // The renewal must come before the loaders. After RemoveAllReferencesToSubs both fitness lists
    // are one object; refilled in place, the second Refill of InitTiredTranslations would clear
    // the three tired lines and leave both names with the two very-tired ones. The loaders write
    // separate lists, so their own order does not matter.
    for (PhraseList* list : RenewedLists()) *list = std::make_shared<std::vector<std::string>>();
    InitAttackerTranslations();
    InitCardWarningTranslation();
    InitDefenderTranslation();
    InitFixtureTranslations();
    InitFlankComparisonTranslation();
    InitFormationComparisonTranslation();
    InitFormationCommentTranslation();
    InitHalfTimeScoreTranslations();
    InitMidfieldTranslations();
    InitNearEndTranslations();
    InitNumShotsTranslation();
    InitPassAccuracyTranslation();
    InitPerformanceReviewTranslations();
    InitPoorPossessionTranslation();
    InitRatingsTranslation();
    InitShotAccuracyTranslations();
    InitTeamComparisonAssistantManagerTranslations();
    InitTiredTranslations();
    // Reset here because the loaders have just restored every list that the removal changes.
    HasRemovedReferencesToSubs = false;
}

void AssistantManagerText::InitTeamComparisonAssistantManagerTranslations() {
    Refill(EvenlyMatchedTeams, {evenMatch1, evenMatch2, evenMatch3});
    Refill(SlightPlayerAdvantage, {playerAdv1, playerAdv2, playerAdv3});
    Refill(SlightOpponentAdvantage, {oppAdv1, oppAdv2, oppAdv3});
    Refill(LargePlayerAdvantage, {playerLrgAdv1, playerLrgAdv2});
    Refill(LargeOpponentAdvantage, {oppLrgAdv1, oppLrgAdv2});
}

void AssistantManagerText::InitPerformanceReviewTranslations() {
    Refill(PerformingWellAdvantage, {performingWellAdv1, performingWellAdv2});
    Refill(PerformingSimilarAdvantage, {performingSimilarAdv1, performingSimilarAdv2});
    Refill(PerformingPoorlyAdvantage, {performingPoorlyAdv1, performingPoorlyAdv2});
    Refill(PerformingWellEven, {performingWellEven1, performingWellEven2});
    Refill(PerformingSimilarEven, {performingSimilarEven1, performingSimilarEven2});
    Refill(PerformingPoorlyEven, {performingPoorEven1, performingPoorEven2});
    Refill(PerformingWellDisadvantage, {performingWellDis1, performingWellDis2});
    Refill(PerformingSimilarDisadvantage, {performingEvenDis1, performingEvenDis2});
    Refill(PerformingPoorlyDisadvantage, {performingPoorlyDis1, performingPoorlyDis2});
}

void AssistantManagerText::InitFixtureTranslations() {
    Refill(Freindly, {fixtureFreindly1, fixtureFreindly2});
    // Keys are stored because GetFixtureText translates the picked line itself; with Refill,
    // translated text would go through Translation a second time.
    RefillWithKeys(Final, {fixtureFinal1});
}

void AssistantManagerText::InitShotAccuracyTranslations() {
    RefillWithKeys(AccuracyText, {lowAccuracy1, lowAccuracy2, lowAccuracy3});
}

void AssistantManagerText::InitPoorPossessionTranslation() {
    Refill(PossessionStrings, {possessionPoor1, possessionPoor2, possessionPoor3});
    Refill(TeamPossessionStrings, {poorTeamPossession1, poorTeamPossession2});
}

void AssistantManagerText::InitPassAccuracyTranslation() {
    // Stores finished text, since GetLowPassSuccessText fills the picked line without translating
    // it.
    Refill(PassText, {lowPassSuccess1, lowPassSuccess2, lowPassSuccess3});
}

void AssistantManagerText::InitFlankComparisonTranslation() {
    Refill(LeftFlankAdvantage, {leftFlankAdv1, leftFlankAdv2, leftFlankAdv3});
    Refill(LeftFlankDisadvantage, {leftFlankDis1, leftFlankDis2});
    Refill(RightFlankAdvantage, {rightAdv1, rightAdv2, rightAdv3});
    Refill(RightFlankDisadvantage, {rightDis1, rightDis2});
    Refill(CenterAdvantage, {centerAdv1, centerAdv2, centerAdv3});
    Refill(CenterDisadvantage, {centerDis1});
}

void AssistantManagerText::InitDefenderTranslation() {
    Refill(DefendersDisadvantage, {defenderDis1, defenderDis2, defenderDis3});
    Refill(DefendersAdvantage, {defenderAdv1, defenderAdv2});
    Refill(DefendersDoingWellWinning, {defendersWellWinning1, defendersWellWinning2});
    Refill(DefendersDoingWellDrawing, {defendersWellDrawing1, defendersWellDrawing2});
    Refill(DefendersDoingWellLosing, {defendersWellLosing1, defendersWellLosing2});
    Refill(DefendersDoingPoorlyWinning, {defendersPoorWinning1, defendersPoorWinning2});
    Refill(DefendersDoingPoorlyDrawing, {defendersPoorDraw1});
    Refill(DefendersDoingPoorlyLosing, {defendersPoorLose});
    Refill(DefendersLettingShotsIn, {defendersLettingShotsIn1, defendersLettingShotsIn2});
    Refill(DefendersNotIntercepting, {defendersCantIntercept1, defendersCantIntercept2});
}

void AssistantManagerText::InitAttackerTranslations() {
    Refill(AttackerAdvantage, {attackersAdv1, attackersAdv2});
    Refill(AttackerDisadvantage, {attackerDis1, attackerDis2});
    Refill(AttackersDoingWellWinning, {attackerWellWinning1, attackerWellWinning2});
    Refill(AttackersDoingWellDraw, {attackerWellDraw1, attackerWellDraw2});
    Refill(AttackersDoingWellLosing, {attackerWellLosing});
    Refill(AttackersDoingPoorlyLosing, {attackersPoorLose1, attackersPoorLose2});
    Refill(AttackersDoingPoorlyDraw, {attackersPoorDraw1, attackersPoorDraw2});
    Refill(AttackersDoingPoorlyWinning, {attackersPoorWin1, attackersPoorWin2});
    Refill(AttackerPoorPossession, {attackersPoorPos1, attackersPoorPos2});
    Refill(AttackerPoorAccuracy, {attackersPoorAcc1, attackersPoorAcc2});
    Refill(AttackersIntercepted, {attackersIntercepted1, attackersIntercepted2});
}

void AssistantManagerText::InitHalfTimeScoreTranslations() {
    Refill(HalfTimeDrawingText, {halfTimeDraw1, halfTimeDraw2});
    Refill(HalfTimeWinningText, {halfTimeWin1, halfTimeWin2});
    Refill(HalfTimeLosingText, {halfTimeLose1, halfTimeLose2});
}

void AssistantManagerText::InitNearEndTranslations() {
    Refill(NearEndDrawingText, {nearEndDraw1, nearEndDraw2});
    Refill(NearEndWinningText, {nearEndWinning1, nearEndWinning2});
    Refill(NearEndLosingText, {nearEndLoss1, nearEndLoss2});
    Refill(HopelessLoss, {hopelessLoss1, hopelessLoss2});
    Refill(EasyVictory, {easyWin1, easyWin2});
}

void AssistantManagerText::InitRatingsTranslation() {
    Refill(RatingsText, {playerLowRating1, playerLowRating2});
}

void AssistantManagerText::InitCardWarningTranslation() {
    Refill(CardWarningText, {cardWarning1, cardWarning2});
    Refill(InjuryWarningText, {injury1, injury2});
}

void AssistantManagerText::InitTiredTranslations() {
    Refill(FitnessWarningText, {playerTired1, playerTired2, playerTired3});
    Refill(FitnessSubWarningText, {playerVTired1, playerVTired2});
}

void AssistantManagerText::InitFormationComparisonTranslation() {
    Refill(PlayerAttackersOutnumberDefence, {playerAtkAdv1});
    Refill(PlayerAttackersOutnumberdDefence, {playerAtkDis1});
    Refill(PlayerDefenceOutnumberAttackers, {playerDefAdv1});
    Refill(PlayerDefenceOutnumberdAttackers, {playerDefDis});
    Refill(PlayerMidfieldOutnumberOppMidfield, {playerMidAdv1});
    Refill(PlayerMidfieldOutnumberedByOppMidfield, {playerMidDis1});
}

void AssistantManagerText::InitMidfieldTranslations() {
    Refill(MidfieldDoingWellWin, {midfieldWellWin1, midfieldWellWin2});
    Refill(MidfieldDoingWellDraw, {midfieldWellDraw1, midfieldWellDraw2});
    Refill(MidfieldDoingWellLose, {midfieldWellLose1, midfieldWellLose2});
    // The empty key list clears the built-in English lines, so from the first load on a pick from
    // this list gives the empty text.
    Refill(MidfieldDoingPoorlyWin, {});
    Refill(MidfieldDoingPoorlyDraw, {midfieldPoorDraw1, midfieldPoorDraw2});
    Refill(MidfieldDoingPoorlyLose, {midfieldPoorLose1, midfieldPoorLose2});
    Refill(MidfieldersNotMovingBall, {midfieldBall1, midfieldBall2});
    // This list and MidfieldPoorAccuracy are not among RenewedLists: loading reuses their objects,
    // and after Cleanup they still hold the sentences loaded last.
    Refill(MidfieldPoorPossession, {midfieldPoorPos1, midfieldPoorPos2});
    Refill(MidfieldPoorAccuracy, {midfieldPoorAcc2, midfieldPoorAcc1});
}

void AssistantManagerText::InitNumShotsTranslation() {
    Refill(OnLowShots, {numShots1, numShots2});
}

void AssistantManagerText::InitFormationCommentTranslation() {
    Refill(Aggressive, {aggressive1, aggressive2});
    Refill(Defensive, {defensive1, defensive2});
}

// Resets the pointers instead of clearing the lists, so a list held under two names is released
// when the last pointer goes. Picks from the dropped lists then give the empty text.
// HasRemovedReferencesToSubs keeps its value until the next load.
void AssistantManagerText::Cleanup() {
    for (PhraseList* list : RenewedLists()) list->reset();
}

void AssistantManagerText::RemoveAllReferencesToSubs() {
    // The tests cover the lists edited below, which are null after Cleanup; some of them are
    // dereferenced directly, without the null handling that Refill has.
    if (!FitnessWarningText || !FitnessSubWarningText || !EasyVictory || !HopelessLoss || !NearEndDrawingText ||
        !AttackersDoingPoorlyDraw) {
        Debug::LogError("AssistantManagerText.RemoveAllReferencesToSubs(): the phrase catalogue is not loaded");
        return;
    }
    // The clear must come before the assignment, while this name still holds the very-tired list.
    // Afterwards both names hold the tired list, and a clear through either one would empty both.
    FitnessSubWarningText->clear();
    FitnessSubWarningText = FitnessWarningText;
    // Emptied, not dropped: GetNearEndScoreText takes a list without lines as the sign to use its
    // ordinary winning or losing sentences.
    EasyVictory->clear();
    HopelessLoss->clear();
    // The refill with one key replaces both loaded sentences. The second one stays for the
    // near-end draw, the first one for the poor attack while drawing.
    Refill(NearEndDrawingText, {nearEndDraw2});
    Refill(AttackersDoingPoorlyDraw, {attackersPoorDraw1});
    HasRemovedReferencesToSubs = true;
}

std::string AssistantManagerText::GetRandomStringFromList(const PhraseList& vals) {
    // Handled before the draw because no valid index exists in either case; no random number is
    // used up then.
    if (!vals || vals->empty()) return {};
    // The index is used unchecked below, so this relies on Range leaving out its upper bound: for
    // 3 lines the result must be 0, 1 or 2. A list with one line still uses up a draw.
    const int index = Random::Range(0, static_cast<int>(vals->size()));
    return (*vals)[static_cast<std::size_t>(index)];
}

namespace {

// The opposing club's name in the running match; logs and answers the
// empty text without one.
std::string OpponentClubName() {
    ME::cMatch* match = stats::StatsMatch::Match();
    if (!match) {
        Debug::LogError("AssistantManagerText.GetReplacements(): no running match to name the opponent from");
        return {};
    }
    ME::cTeam* opponent = match->team(match->oppositionTeam());
    // Both pointers must hold before the name is read. A failure costs just this one value; the
    // sentence is still filled with the others.
    if (!opponent || !opponent->teamInfo) {
        Debug::LogError("AssistantManagerText.GetReplacements(): the opposing side has no team record");
        return {};
    }
    return opponent->teamInfo->name;
}

}  // namespace

AssistantManagerText::Replacements AssistantManagerText::GetReplacements(const std::string& playerName,
                                                                         const std::string& compName,
                                                                         const std::string& areaName,
                                                                         const std::string& formation) {
    // The five entries are present even when a value is empty, so every result has the same names
    // in the same order.
    return {{"Opponent Club Name", OpponentClubName()},
            {"Player Name", playerName},
            {"Cup Name", compName},
            {"Area Name", areaName},
            {"Formation", formation}};
}

AssistantManagerText::Replacements AssistantManagerText::GetReplacements(int playerNum, const std::string& compName,
                                                                         const std::string& areaName,
                                                                         const std::string& formation) {
    ME::cMatch* match = stats::StatsMatch::Match();
    // Without a running match the user's team comes from MatchdayContext, so the player lookup
    // still has a side to ask for.
    const ME::TeamID managed = match ? match->managedTeam : ME::MatchdayContext::instance().GetUserTeamID();
    // Passing the name that was looked up selects the other form, which adds the opponent's club
    // name.
    return GetReplacements(stats::MatchEventManager::Instance().IndexToPlayerName(managed, playerNum), compName,
                           areaName, formation);
}
