/*
 * Declares a class used through static members that holds both the phrase lists and the operations
 * that turn them into advice. A builder goes through GetRandomStringFromList, which gives the
 * empty text for a null or empty list, and in many cases on through GetReplacements and the
 * placeholder fill. The shared state is one set of list pointers per thread. They start with
 * built-in lines, mostly translation keys, so a thread that has not loaded picks keys instead of
 * sentences from keyed lists. Loading comes first, the removal of substitution advice after it,
 * and Cleanup last.
 */
#pragma once
// The assistant manager's phrase catalogue and the advice texts built from
// it. Every advice sentence is named by a translation key ("am-" and a
// topic word, as "am-evenmatch1"); the keys are grouped into lists of
// interchangeable sentences, one list per advice topic and match situation.
// InitTranslations fills every list from the current language before a
// match's first advice, Cleanup drops them at its end; a text builder (the
// Get... operations) chooses a list from the match situation it is given,
// picks one sentence at random with the runtime's general generator (never
// the engine's) and fills its placeholders.
//
// All members are static. The key fields never change; the lists and the
// flag belong to the calling thread, which runs one match at a time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The lists are public and held by shared pointer, so copying a PhraseList gives a second handle
// on the same lines, and an edit through one handle shows through the other.
class AssistantManagerText {
public:
    using PhraseList = std::shared_ptr<std::vector<std::string>>;
    // Placeholder name to value, in the order of insertion.
    using Replacements = std::vector<std::pair<std::string, std::string>>;

private:
    // Makes the start value of a list. The lines arrive by value and are moved into a new vector,
    // so each list of each thread starts with an object of its own. The lists below pass literals
    // instead of the key fields, so they do not depend on a field being initialised before them.
    static PhraseList BuiltIn(std::vector<std::string> lines) {
        return std::make_shared<std::vector<std::string>>(std::move(lines));
    }

public:

    // An instance carries no data of its own; the operations can be called without one.
    AssistantManagerText() = default;

    // ---- the catalogue ----

    // Fills every list from the current language; a further call rebuilds
    // the same contents. Final and AccuracyText receive their keys, which
    // their builders translate; MidfieldDoingPoorlyWin has no keys and is
    // left empty.
    static void InitTranslations();
    // Like the loaders after it, this can run alone: it refills its lists for the calling thread
    // and creates those that are null, but leaves HasRemovedReferencesToSubs as it was.
    static void InitTeamComparisonAssistantManagerTranslations();
    // Fills nine lists, one for each pair of ratings row and score state that
    // GetPerformanceReviewString can choose.
    static void InitPerformanceReviewTranslations();
    // Stores its two lists differently: finished text in Freindly, keys in Final.
    static void InitFixtureTranslations();
    static void InitShotAccuracyTranslations();
    static void InitPoorPossessionTranslation();
    static void InitPassAccuracyTranslation();
    static void InitFlankComparisonTranslation();
    static void InitDefenderTranslation();
    // AttackerPoorPossession is loaded here but also serves the defenders' area text, so a
    // complete defence report needs this loader as well as InitDefenderTranslation.
    static void InitAttackerTranslations();
    static void InitHalfTimeScoreTranslations();
    // Fills five lists: one for each score state and the two for a large margin.
    static void InitNearEndTranslations();
    static void InitRatingsTranslation();
    // Loads the injury warnings too, which have no loader of their own.
    static void InitCardWarningTranslation();
    // Do not call this alone after RemoveAllReferencesToSubs: both fitness lists are one object
    // then, and the second fill overwrites the first.
    static void InitTiredTranslations();
    static void InitFormationComparisonTranslation();
    static void InitMidfieldTranslations();
    static void InitNumShotsTranslation();
    // Covers just the optional second sentence of the pre-match comment; the first is translated
    // from FormationComment at the moment of use.
    static void InitFormationCommentTranslation();
    // Drops the lists that loading renews; no text is built until the next
    // load.
    static void Cleanup();
    // Removes the advice to substitute: the very-tired warnings share the
    // tired warnings' list, the easy-victory and hopeless-loss lists empty,
    // and one sentence each stays of the near-end draw and the poor attack
    // while drawing. Lasts until the next load; logs and does nothing while
    // the catalogue is not loaded.
    static void RemoveAllReferencesToSubs();
    // One line of the list at a uniformly random index; the empty text for
    // a list that is absent or has no lines.
    static std::string GetRandomStringFromList(const PhraseList& vals);
    // The placeholder values of the running match: the opposing club's name
    // ("Opponent Club Name") and the four given texts ("Player Name", "Cup
    // Name", "Area Name", "Formation"). The second form names the player of
    // the user's side with that line-up number.
    static Replacements GetReplacements(const std::string& playerName, const std::string& compName,
                                        const std::string& areaName, const std::string& formation);
    // A literal 0 as first argument picks this form, since an int matches exactly while a string
    // would need a conversion; a quoted text picks the other form.
    static Replacements GetReplacements(int playerNum, const std::string& compName, const std::string& areaName,
                                        const std::string& formation);

    // ---- the advice texts ----

    static std::string GetStringForRatingsComparison(int ratingsGap);
    static std::string GetPerformanceReviewString(float ratingsGap, int playerScore, int opponentScore);
    static std::string GetFixtureText(bool isFreindly, bool isFinal, const std::string& compName);
    static std::string GetLowAccuracyText(const std::string& withLowAccuracy);
    static std::string GetStringForPossession(const std::string& prefix);
    // Returns the line without a placeholder pass, as do the attack comparison, half-time,
    // near-end, midfield and low-shots texts. A placeholder written into one of those sentences
    // would stay visible to the user.
    static std::string GetTeamPossessionString();
    // The argument is the text for the Area Name placeholder, not a count or a percentage.
    static std::string GetLowPassSuccessText(const std::string& withLowPassSuccess);
    // flank: 1 the left flank, 2 the centre, any other value the right.
    static std::string GetFlankComparisonText(int flank, bool hasAdvantage);
    // Uses the name form of the fill with no name given, so a Player Name placeholder in these
    // sentences would be replaced by nothing.
    static std::string GetDefenceText(bool defenderAdvantage);
    // values: the area's scores (0 possession, 1 shots, 2 passing and
    // interceptions), a value below zero a weakness; a unit score of 1 or
    // more means the unit does well.
    static std::string GetDefenderText(const std::vector<int>& values, int playerScore, int opponentScore,
                                       int defenceScore);
    // An empty result means that no area qualified; GetDefenderText appends it without a test.
    static std::string GetTextForAreaDefendersDoingPoorly(const std::vector<int>& values);
    static std::string GetAttackAdvantageDisadvantageText(bool attackerAdvantage);
    // The three integers are the goals of both sides and then the unit's own score. They share a
    // type, so a swapped order compiles and selects another list.
    static std::string GetAttackText(const std::vector<int>& values, int playerScore, int opponentScore,
                                     int attackerScore);
    // Uses the same index order as the defender and midfielder variants, so one layout of values
    // serves all three, while the lists behind the indexes differ.
    static std::string GetTextForAreaAttackersDoingPoorly(const std::vector<int>& values);
    // Equal scores count as a draw, and just the comparison matters: 1:0 and 5:0 pick from the
    // same list.
    static std::string GetHalfTimeScoreText(int myScore, int opponentScore);
    // Reads the running match's score for the large-margin tests.
    static std::string GetNearEndScoreText(int myScore, int opponentScore);
    // Joins prefix and line directly. The text is English in every language, because its list is
    // never loaded.
    static std::string GetPoorPerformanceText(const std::string& prefix);
    static std::string GetRatingsText(const std::string& nameOfPlayer);
    static std::string GetCardWarningText(const std::string& playerWarned);
    static std::string GetInjuryWarningText(const std::string& playerInjured);
    // The prefix becomes the Player Name value; it is not placed at the start of the sentence.
    static std::string GetFitnessWarningText(const std::string& prefix);
    // Gives one of the plain tired sentences once the substitution advice has been removed.
    static std::string GetFitnessSubWarningText(const std::string& prefix);
    // Differences: the user's players in a unit minus the opponent's players
    // set against it.
    static std::string GetFormationWarningString(int attackerDifference, int midfieldDifference,
                                                 int defenderDifference);
    // Takes the counts in pairs with the user's side first, for attackers, midfielders and
    // defenders in turn; the output lines keep that order.
    static std::string GetPositionComparisonString(int playerAttackers, int opponentAttackers, int playerMidfielders,
                                                   int opponentMidfielders, int playerDefenders,
                                                   int opponentDefenders);
    // values is read just when midfielderScore is below 1.
    static std::string GetMidfielderAnalysisText(const std::vector<int>& values, int playerScore, int opponentScore,
                                                 int midfielderScore);
    static std::string GetTextForAreaMidfieldersDoingPoorly(const std::vector<int>& values);
    static std::string GetLowShotsText();
    // attack and defence: the counts of the opponent's formation.
    static std::string GetPreMatchFormationComment(const std::string& formationName, int attack, int defence);

    // ---- state ----

    // The substitution advice has been removed since the last load.
    static inline thread_local bool HasRemovedReferencesToSubs = false;

    // The key fields and their lists. Before the first load every keyed list
    // holds its keys as its built-in lines.

    // ---- Team comparison: the relative strength of the two teams. ----
    static inline const std::string evenMatch1 = "am-evenmatch1";
    static inline const std::string evenMatch2 = "am-evenmatch2";
    static inline const std::string evenMatch3 = "am-evenmatch3";
    // The built-in lines repeat the keys of the fields above. Loading goes by the fields, so a key
    // changed in the list alone has an effect before the first load and none after it; change both
    // together.
    static inline thread_local PhraseList EvenlyMatchedTeams = BuiltIn({"am-evenmatch1", "am-evenmatch2", "am-evenmatch3"});
    static inline const std::string playerAdv1 = "am-playeradv1";
    static inline const std::string playerAdv2 = "am-playeradv2";
    static inline const std::string playerAdv3 = "am-playeradv3";
    static inline thread_local PhraseList SlightPlayerAdvantage = BuiltIn({"am-playeradv1", "am-playeradv2", "am-playeradv3"});
    static inline const std::string oppAdv1 = "am-oppadv1";
    static inline const std::string oppAdv2 = "am-oppadv2";
    static inline const std::string oppAdv3 = "am-oppadv3";
    static inline thread_local PhraseList SlightOpponentAdvantage = BuiltIn({"am-oppadv1", "am-oppadv2", "am-oppadv3"});
    static inline const std::string playerLrgAdv1 = "am-playerlrgadv1";
    static inline const std::string playerLrgAdv2 = "am-playerlrgadv2";
    static inline thread_local PhraseList LargePlayerAdvantage = BuiltIn({"am-playerlrgadv1", "am-playerlrgadv2"});
    static inline const std::string oppLrgAdv1 = "am-opplrgadv1";
    static inline const std::string oppLrgAdv2 = "am-opplrgadv2";
    static inline thread_local PhraseList LargeOpponentAdvantage = BuiltIn({"am-opplrgadv1", "am-opplrgadv2"});

    // ---- Performance review: a ratings advantage, evenness or disadvantage crossed with
    // performing well, similarly or poorly. ----
    static inline const std::string performingWellAdv1 = "am-perfwelladv1";
    static inline const std::string performingWellAdv2 = "am-perfwelladv2";
    // Chosen for a gap of 5 or more while ahead. In these list names Advantage refers to the
    // ratings and Well to the match score, not to the quality of play.
    static inline thread_local PhraseList PerformingWellAdvantage = BuiltIn({"am-perfwelladv1", "am-perfwelladv2"});
    static inline const std::string performingSimilarAdv1 = "am-perfsimadv1";
    static inline const std::string performingSimilarAdv2 = "am-perfsimadv2";
    // Similar stands for a level score, and Poorly in the next list for being behind.
    static inline thread_local PhraseList PerformingSimilarAdvantage = BuiltIn({"am-perfsimadv1", "am-perfsimadv2"});
    static inline const std::string performingPoorlyAdv1 = "am-perfpooradv1";
    static inline const std::string performingPoorlyAdv2 = "am-perfpooradv1";
    static inline thread_local PhraseList PerformingPoorlyAdvantage = BuiltIn({"am-perfpooradv1", "am-perfpooradv1"});
    static inline const std::string performingWellEven1 = "am-perfwelleven1";
    static inline const std::string performingWellEven2 = "am-perfwelleven2";
    // The Even row covers the gaps above -5 and below 5, such as 4.9 or -4.9.
    static inline thread_local PhraseList PerformingWellEven = BuiltIn({"am-perfwelleven1", "am-perfwelleven2"});
    static inline const std::string performingSimilarEven1 = "am-perfsimilareven1";
    static inline const std::string performingSimilarEven2 = "am-perfsimilareven2";
    static inline thread_local PhraseList PerformingSimilarEven = BuiltIn({"am-perfsimilareven1", "am-perfsimilareven2"});
    static inline const std::string performingPoorEven1 = "am-perfpooreven1";
    static inline const std::string performingPoorEven2 = "am-perfpooreven2";
    static inline thread_local PhraseList PerformingPoorlyEven = BuiltIn({"am-perfpooreven1", "am-perfpooreven2"});
    static inline const std::string performingWellDis1 = "am-perfwelldis1";
    static inline const std::string performingWellDis2 = "am-perfwelldis2";
    // Chosen for a gap of -5 or lower while ahead, that is, for leading against a higher-rated
    // side.
    static inline thread_local PhraseList PerformingWellDisadvantage = BuiltIn({"am-perfwelldis1", "am-perfwelldis2"});
    static inline const std::string performingEvenDis1 = "am-perfevendis1";
    static inline const std::string performingEvenDis2 = "am-perfevendis2";
    // Filled from the performingEven fields. Even in those names means the match score, while in
    // performingWellEven1 it means the ratings.
    static inline thread_local PhraseList PerformingSimilarDisadvantage = BuiltIn({"am-perfevendis1", "am-perfevendis2"});
    static inline const std::string performingPoorlyDis1 = "am-perfpoordis1";
    static inline const std::string performingPoorlyDis2 = "am-perfpoordis2";
    static inline thread_local PhraseList PerformingPoorlyDisadvantage = BuiltIn({"am-perfpoordis1", "am-perfpoordis2"});

    // ---- Fixture type. Final holds its keys untranslated. ----
    static inline const std::string fixtureFreindly1 = "am-fixturefren1";
    static inline const std::string fixtureFreindly2 = "am-fixturefren2";
    // After a load the lines are finished text, and GetFixtureText returns one of them unchanged.
    static inline thread_local PhraseList Freindly = BuiltIn({"am-fixturefren1", "am-fixturefren2"});
    static inline const std::string fixtureFinal1 = "am-fixturefinal1";
    // Its line goes through Translation at each use, so this list leads to a translated sentence
    // even before the first load.
    static inline thread_local PhraseList Final = BuiltIn({"am-fixturefinal1"});

    // ---- Shot accuracy of a pitch area. AccuracyText holds its keys untranslated. ----
    static inline const std::string lowAccuracy1 = "am-lowaccuracy1";
    static inline const std::string lowAccuracy2 = "am-lowaccuracy2";
    static inline const std::string lowAccuracy3 = "am-lowaccuracy3";
    // Like Final it reads the same before and after a load, because loading stores the same keys
    // again.
    static inline thread_local PhraseList AccuracyText = BuiltIn({"am-lowaccuracy1", "am-lowaccuracy2", "am-lowaccuracy3"});

    // ---- Possession. ----
    static inline const std::string possessionPoor1 = "am-poorpos1";
    static inline const std::string possessionPoor2 = "am-poorpos2";
    static inline const std::string possessionPoor3 = "am-poorpos3";
    // Picked with an area text for the fill, while TeamPossessionStrings is picked without any
    // fill.
    static inline thread_local PhraseList PossessionStrings = BuiltIn({"am-poorpos1", "am-poorpos2", "am-poorpos3"});
    static inline const std::string poorTeamPossession1 = "am-poorteampos1";
    static inline const std::string poorTeamPossession2 = "am-poorteampos2";
    static inline thread_local PhraseList TeamPossessionStrings = BuiltIn({"am-poorteampos1", "am-poorteampos2"});

    // ---- Pass success. ----
    static inline const std::string lowPassSuccess1 = "am-lowpasssuccess1";
    static inline const std::string lowPassSuccess2 = "am-lowpasssuccess2";
    static inline const std::string lowPassSuccess3 = "am-lowpasssuccess3";
    // Loading replaces these keys with translated text, unlike those of AccuracyText, although
    // both builders take an area text.
    static inline thread_local PhraseList PassText = BuiltIn({"am-lowpasssuccess1", "am-lowpasssuccess2", "am-lowpasssuccess3"});

    // ---- Flank comparison. ----
    static inline const std::string leftFlankAdv1 = "am-leftflankadv1";
    static inline const std::string leftFlankAdv2 = "am-leftflankadv2";
    static inline const std::string leftFlankAdv3 = "am-leftflankadv3";
    static inline thread_local PhraseList LeftFlankAdvantage = BuiltIn({"am-leftflankadv1", "am-leftflankadv2", "am-leftflankadv3"});
    static inline const std::string leftFlankDis1 = "am-leftflankdis1";
    static inline const std::string leftFlankDis2 = "am-leftflankdis2";
    static inline thread_local PhraseList LeftFlankDisadvantage = BuiltIn({"am-leftflankdis1", "am-leftflankdis2"});
    static inline const std::string rightAdv1 = "am-rightadv1";
    static inline const std::string rightAdv2 = "am-rightadv2";
    static inline const std::string rightAdv3 = "am-rightadv3";
    static inline thread_local PhraseList RightFlankAdvantage = BuiltIn({"am-rightadv1", "am-rightadv2", "am-rightadv3"});
    static inline const std::string rightDis1 = "am-rightdis1";
    static inline const std::string rightDis2 = "am-rightdis2";
    static inline thread_local PhraseList RightFlankDisadvantage = BuiltIn({"am-rightdis1", "am-rightdis2"});
    static inline const std::string centerAdv1 = "am-centeradv1";
    static inline const std::string centerAdv2 = "am-centeradv2";
    static inline const std::string centerAdv3 = "am-centeradv3";
    static inline thread_local PhraseList CenterAdvantage = BuiltIn({"am-centeradv1", "am-centeradv2", "am-centeradv3"});
    static inline const std::string centerDis1 = "am-centerdis1";
    // With one line there is no variation: each pick gives this sentence.
    static inline thread_local PhraseList CenterDisadvantage = BuiltIn({"am-centerdis1"});

    // ---- Defenders. ----
    static inline const std::string defenderDis1 = "am-defenderdis1";
    static inline const std::string defenderDis2 = "am-defenderdis2";
    static inline const std::string defenderDis3 = "am-defenderdis3";
    // A single flag in GetDefenceText chooses between this list and DefendersAdvantage; the
    // DoingWell and DoingPoorly lists depend on a unit score and the match score instead.
    static inline thread_local PhraseList DefendersDisadvantage = BuiltIn({"am-defenderdis1", "am-defenderdis2", "am-defenderdis3"});
    static inline const std::string defenderAdv1 = "am-defenderadv1";
    static inline const std::string defenderAdv2 = "am-defenderadv2";
    static inline thread_local PhraseList DefendersAdvantage = BuiltIn({"am-defenderadv1", "am-defenderadv2"});
    static inline const std::string defendersWellWinning1 = "am-defenderwellwin1";
    static inline const std::string defendersWellWinning2 = "am-defenderwellwin2";
    // Used when defenceScore is 1 or more and the user's side is ahead. The last word of the list
    // name follows the goals, not the unit.
    static inline thread_local PhraseList DefendersDoingWellWinning = BuiltIn({"am-defenderwellwin1", "am-defenderwellwin2"});
    static inline const std::string defendersWellDrawing1 = "am-defenderwelldraw1";
    static inline const std::string defendersWellDrawing2 = "am-defenderwelldraw2";
    static inline thread_local PhraseList DefendersDoingWellDrawing = BuiltIn({"am-defenderwelldraw1", "am-defenderwelldraw2"});
    static inline const std::string defendersWellLosing1 = "am-defenderwelllose1";
    static inline const std::string defendersWellLosing2 = "am-defenderwelllose2";
    static inline thread_local PhraseList DefendersDoingWellLosing = BuiltIn({"am-defenderwelllose1", "am-defenderwelllose2"});
    static inline const std::string defendersPoorWinning1 = "am-defenderpoorwin1";
    static inline const std::string defendersPoorWinning2 = "am-defenderpoorwin2";
    static inline thread_local PhraseList DefendersDoingPoorlyWinning = BuiltIn({"am-defenderpoorwin1", "am-defenderpoorwin2"});
    static inline const std::string defendersPoorDraw1 = "am-defenderpoordraw1";
    static inline thread_local PhraseList DefendersDoingPoorlyDrawing = BuiltIn({"am-defenderpoordraw1"});
    static inline const std::string defendersPoorLose = "am-defenderpoorlose1";
    static inline thread_local PhraseList DefendersDoingPoorlyLosing = BuiltIn({"am-defenderpoorlose1"});
    static inline const std::string defendersLettingShotsIn1 = "am-defenderslettinginshots1";
    static inline const std::string defendersLettingShotsIn2 = "am-defenderslettinginshots2";
    // Picked when index 1 holds the lowest value below zero, as in {0, -2, -1}.
    static inline thread_local PhraseList DefendersLettingShotsIn = BuiltIn({"am-defenderslettinginshots1", "am-defenderslettinginshots2"});
    static inline const std::string defendersCantIntercept1 = "am-defenderscantintercept1";
    static inline const std::string defendersCantIntercept2 = "am-defenderscantintercept2";
    // Picked when index 2 holds the lowest value below zero, as in {-1, 0, -3}.
    static inline thread_local PhraseList DefendersNotIntercepting = BuiltIn({"am-defenderscantintercept1", "am-defenderscantintercept2"});

    // ---- Attackers. ----
    static inline const std::string attackersAdv1 = "am-attackeradv1";
    static inline const std::string attackersAdv2 = "am-attackeradv2";
    static inline thread_local PhraseList AttackerAdvantage = BuiltIn({"am-attackeradv1", "am-attackeradv2"});
    static inline const std::string attackerDis1 = "am-attackerdis1";
    static inline const std::string attackerDis2 = "am-attackerdis2";
    static inline thread_local PhraseList AttackerDisadvantage = BuiltIn({"am-attackerdis1", "am-attackerdis2"});
    static inline const std::string attackerWellWinning1 = "am-attackerwellwin1";
    static inline const std::string attackerWellWinning2 = "am-attackerwellwin2";
    // While attackerScore is 1 or more one of the three DoingWell lists is used and the area
    // values are ignored.
    static inline thread_local PhraseList AttackersDoingWellWinning = BuiltIn({"am-attackerwellwin1", "am-attackerwellwin2"});
    static inline const std::string attackerWellDraw1 = "am-attackerwelldraw1";
    static inline const std::string attackerWellDraw2 = "am-attackerwelldraw2";
    static inline thread_local PhraseList AttackersDoingWellDraw = BuiltIn({"am-attackerwelldraw1", "am-attackerwelldraw2"});
    static inline const std::string attackerWellLosing = "am-attackerwelllose1";
    static inline thread_local PhraseList AttackersDoingWellLosing = BuiltIn({"am-attackerwelllose1"});
    static inline const std::string attackersPoorLose1 = "am-attackerspoorlose1";
    static inline const std::string attackersPoorLose2 = "am-attackerspoorlose2";
    static inline thread_local PhraseList AttackersDoingPoorlyLosing = BuiltIn({"am-attackerspoorlose1", "am-attackerspoorlose2"});
    static inline const std::string attackersPoorDraw1 = "am-attackerspoordraw1";
    static inline const std::string attackersPoorDraw2 = "am-attackerspoordraw2";
    // RemoveAllReferencesToSubs leaves just the sentence of attackersPoorDraw1 here, so a sentence
    // that suggests a substitution belongs under attackersPoorDraw2.
    static inline thread_local PhraseList AttackersDoingPoorlyDraw = BuiltIn({"am-attackerspoordraw1", "am-attackerspoordraw2"});
    static inline const std::string attackersPoorWin1 = "am-attackerspoorwin1";
    static inline const std::string attackersPoorWin2 = "am-attackerspoorwin2";
    static inline thread_local PhraseList AttackersDoingPoorlyWinning = BuiltIn({"am-attackerspoorwin1", "am-attackerspoorwin2"});
    static inline const std::string attackersPoorPos1 = "am-attackerspoorpos1";
    static inline const std::string attackersPoorPos2 = "am-attackerspoorpos2";
    static inline thread_local PhraseList AttackerPoorPossession = BuiltIn({"am-attackerspoorpos1", "am-attackerspoorpos2"});
    static inline const std::string attackersPoorAcc1 = "am-attackerspooracc1";
    static inline const std::string attackersPoorAcc2 = "am-attackerspooracc2";
    // Chosen when index 1 holds the lowest value below zero; the defence report uses
    // DefendersLettingShotsIn for the same index.
    static inline thread_local PhraseList AttackerPoorAccuracy = BuiltIn({"am-attackerspooracc1", "am-attackerspooracc2"});
    static inline const std::string attackersIntercepted1 = "am-attackerintercept1";
    static inline const std::string attackersIntercepted2 = "am-attackerintercept2";
    // The attackers' list for index 2, where the defence report uses DefendersNotIntercepting.
    static inline thread_local PhraseList AttackersIntercepted = BuiltIn({"am-attackerintercept1", "am-attackerintercept2"});

    // ---- Half-time score. ----
    static inline const std::string halfTimeDraw1 = "am-halftimedraw1";
    static inline const std::string halfTimeDraw2 = "am-halftimedraw2";
    static inline thread_local PhraseList HalfTimeDrawingText = BuiltIn({"am-halftimedraw1", "am-halftimedraw2"});
    static inline const std::string halfTimeWin1 = "am-halftimewin1";
    static inline const std::string halfTimeWin2 = "am-halftimewin2";
    static inline thread_local PhraseList HalfTimeWinningText = BuiltIn({"am-halftimewin1", "am-halftimewin2"});
    static inline const std::string halfTimeLose1 = "am-halftimelose1";
    static inline const std::string halfTimeLose2 = "am-halftimelose2";
    static inline thread_local PhraseList HalfTimeLosingText = BuiltIn({"am-halftimelose1", "am-halftimelose2"});

    // ---- Score near the end. ----
    static inline const std::string nearEndWinning1 = "am-nearendwin1";
    static inline const std::string nearEndWinning2 = "am-nearendwin2";
    // The lines name keys whose fields are declared further down, which works because they are
    // literals. RemoveAllReferencesToSubs keeps just the sentence of nearEndDraw2, so one that
    // suggests a substitution belongs under nearEndDraw1.
    static inline thread_local PhraseList NearEndDrawingText = BuiltIn({"am-nearenddraw1", "am-nearenddraw2"});
    static inline const std::string nearEndDraw1 = "am-nearenddraw1";
    static inline const std::string nearEndDraw2 = "am-nearenddraw2";
    static inline thread_local PhraseList NearEndWinningText = BuiltIn({"am-nearendwin1", "am-nearendwin2"});
    static inline const std::string nearEndLoss1 = "am-nearendloss1";
    static inline const std::string nearEndLoss2 = "am-nearendloss2";
    // The ordinary losing text. It also stands in for HopelessLoss when that list has no lines or
    // the margin is not large.
    static inline thread_local PhraseList NearEndLosingText = BuiltIn({"am-nearendloss1", "am-nearendloss2"});
    static inline const std::string hopelessLoss1 = "am-hopelessloss1";
    static inline const std::string hopelessLoss2 = "am-hopelessloss2";
    // Having no lines is a valid state here and not a failed load: it stands for removed
    // substitution advice.
    static inline thread_local PhraseList HopelessLoss = BuiltIn({"am-hopelessloss1", "am-hopelessloss2"});
    static inline const std::string easyWin1 = "am-easywin1";
    static inline const std::string easyWin2 = "am-easywin2";
    static inline thread_local PhraseList EasyVictory = BuiltIn({"am-easywin1", "am-easywin2"});

    // ---- never loaded: the built-in lines stand ----
    static inline thread_local PhraseList PoorPerformanceText = BuiltIn({" are performing poorly in this match, maybe switch them out for the next fixture.", " aren't having a good game, perhaps swapping them out for the next game would be good."});

    // ---- Player ratings. ----
    static inline const std::string playerLowRating1 = "am-playerlowrating1";
    static inline const std::string playerLowRating2 = "am-playerlowrating2";
    // The caller's text fills the Player Name placeholder; the cup, area and formation values are
    // empty in that fill, so these sentences cannot rely on them.
    static inline thread_local PhraseList RatingsText = BuiltIn({"am-playerlowrating1", "am-playerlowrating2"});

    // ---- Card and injury warnings. ----
    static inline const std::string cardWarning1 = "am-yellowcard1";
    static inline const std::string cardWarning2 = "am-yellowcard2";
    static inline thread_local PhraseList CardWarningText = BuiltIn({"am-yellowcard1", "am-yellowcard2"});
    static inline const std::string injury1 = "am-injury1";
    static inline const std::string injury2 = "am-injury2";
    static inline thread_local PhraseList InjuryWarningText = BuiltIn({"am-injury1", "am-injury2"});

    // ---- Fitness. ----
    static inline const std::string playerTired1 = "am-playertired1";
    static inline const std::string playerTired2 = "am-playertired2";
    static inline const std::string playerTired3 = "am-playertired3";
    // After RemoveAllReferencesToSubs FitnessSubWarningText points at this same object, so a
    // change through either name shows in both until the next load.
    static inline thread_local PhraseList FitnessWarningText = BuiltIn({"am-playertired1", "am-playertired2", "am-playertired3"});
    static inline const std::string playerVTired1 = "am-playervtired1";
    static inline const std::string playerVTired2 = "am-playervtired2";
    static inline thread_local PhraseList FitnessSubWarningText = BuiltIn({"am-playervtired1", "am-playervtired2"});

    // ---- never loaded: the built-in lines stand ----
    static inline thread_local PhraseList PositionComparison = BuiltIn({"Here's how our formations match up:"});

    // ---- Formation comparison. ----
    static inline const std::string playerAtkAdv1 = "am-playeratkadv1";
    // Chosen from a difference of -1 upwards, so it also covers attackers who are level with the
    // defence or one short of it.
    static inline thread_local PhraseList PlayerAttackersOutnumberDefence = BuiltIn({"am-playeratkadv1"});
    static inline const std::string playerAtkDis1 = "am-playeratkdis1";
    // Chosen from a difference of -2 downwards.
    static inline thread_local PhraseList PlayerAttackersOutnumberdDefence = BuiltIn({"am-playeratkdis1"});
    static inline const std::string playerDefAdv1 = "am-playerdefadv1";
    // Chosen from a difference of 2 upwards; a surplus of exactly 1 gives no sentence on the
    // defence.
    static inline thread_local PhraseList PlayerDefenceOutnumberAttackers = BuiltIn({"am-playerdefadv1"});
    static inline const std::string playerDefDis = "am-playerdefdis1";
    // Chosen from 0 downwards, so equal numbers already count as outnumbered.
    static inline thread_local PhraseList PlayerDefenceOutnumberdAttackers = BuiltIn({"am-playerdefdis1"});
    static inline const std::string playerMidAdv1 = "am-playermidadv1";
    // Needs a surplus of at least 2; differences of -1, 0 and 1 give no sentence on the midfield.
    static inline thread_local PhraseList PlayerMidfieldOutnumberOppMidfield = BuiltIn({"am-playermidadv1"});
    static inline const std::string playerMidDis1 = "am-playermiddis1";
    static inline thread_local PhraseList PlayerMidfieldOutnumberedByOppMidfield = BuiltIn({"am-playermiddis1"});

    // ---- Midfield. ----
    static inline const std::string midfieldWellWin1 = "am-midfieldwellwin1";
    static inline const std::string midfieldWellWin2 = "am-midfieldwellwin2";
    static inline thread_local PhraseList MidfieldDoingWellWin = BuiltIn({"am-midfieldwellwin1", "am-midfieldwellwin2"});
    static inline const std::string midfieldWellDraw1 = "am-midfieldwelldraw1";
    static inline const std::string midfieldWellDraw2 = "am-midfieldwelldraw2";
    // Win, Draw and Lose in the midfield list names stand for the match score; the DoingWell lists
    // need a midfielderScore of at least 1.
    static inline thread_local PhraseList MidfieldDoingWellDraw = BuiltIn({"am-midfieldwelldraw1", "am-midfieldwelldraw2"});
    static inline const std::string midfieldWellLose1 = "am-midfieldwelllose1";
    static inline const std::string midfieldWellLose2 = "am-midfieldwelllose2";
    static inline thread_local PhraseList MidfieldDoingWellLose = BuiltIn({"am-midfieldwelllose1", "am-midfieldwelllose2"});
    // Its built-in lines are ready sentences instead of keys, so they can be shown as they are
    // until the first load clears them.
    static inline thread_local PhraseList MidfieldDoingPoorlyWin = BuiltIn({"Despite the score, our midfielfers are performing poorly.", "Even though we are winning, our midfield is performing poorly."});
    static inline const std::string midfieldPoorDraw1 = "am-midfieldpoordraw1";
    static inline const std::string midfieldPoorDraw2 = "am-midfieldpoordraw2";
    static inline thread_local PhraseList MidfieldDoingPoorlyDraw = BuiltIn({"am-midfieldpoordraw1", "am-midfieldpoordraw2"});
    static inline const std::string midfieldPoorLose1 = "am-midfieldpoorlose1";
    static inline const std::string midfieldPoorLose2 = "am-midifeldpoorlose2";
    static inline thread_local PhraseList MidfieldDoingPoorlyLose = BuiltIn({"am-midfieldpoorlose1", "am-midifeldpoorlose2"});
    static inline const std::string midfieldBall1 = "am-midfieldball1";
    static inline const std::string midfieldBall2 = "am-midfieldball2";
    // Chosen when index 2 holds the lowest value below zero; the next two lists serve index 0 and
    // index 1.
    static inline thread_local PhraseList MidfieldersNotMovingBall = BuiltIn({"am-midfieldball1", "am-midfieldball2"});
    static inline const std::string midfieldPoorPos1 = "am-midfieldpoorpos1";
    static inline const std::string midfieldPoorPos2 = "am-midfieldpoorpos2";
    static inline thread_local PhraseList MidfieldPoorPossession = BuiltIn({"am-midfieldpoorpos1", "am-midfieldpoorpos2"});
    static inline const std::string midfieldPoorAcc2 = "am-midfieldpooracc2";
    static inline const std::string midfieldPoorAcc1 = "am-midfieldpooracc1";
    // Names the second key before the first, as loading does; the order has no effect on a random
    // pick.
    static inline thread_local PhraseList MidfieldPoorAccuracy = BuiltIn({"am-midfieldpooracc2", "am-midfieldpooracc1"});

    // ---- Shots. ----
    static inline const std::string numShots1 = "am-numshots1";
    static inline const std::string numShots2 = "am-numshots2";
    static inline thread_local PhraseList OnLowShots = BuiltIn({"am-numshots1", "am-numshots2"});

    // A key that stands alone. It is looked up at each use, so it needs no load, is not affected
    // by Cleanup and follows a change of language at once.
    static inline const std::string FormationComment = "am-formationcomment";

    // ---- Formation comment before the match (FormationComment is translated
    // directly, it has no list). ----
    static inline const std::string aggressive1 = "am-aggressive1";
    static inline const std::string aggressive2 = "am-aggressive2";
    // Chosen when the attack count exceeds the defence count by 2 or more, such as 5 and 3.
    static inline thread_local PhraseList Aggressive = BuiltIn({"am-aggressive1", "am-aggressive2"});
    static inline const std::string defensive1 = "am-defensive1";
    static inline const std::string defensive2 = "am-defensive2";
    // Chosen at a difference of -2 or less. A line from here or from Aggressive is appended
    // straight after the general comment, so a space between the two has to come from the
    // translated texts.
    static inline thread_local PhraseList Defensive = BuiltIn({"am-defensive1", "am-defensive2"});

};
