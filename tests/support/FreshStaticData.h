/*
 * Clears the static members of GVX::StaticData one by one and marks the data as not loaded.
 * Statics outlive a single test, so without this call one test's data would still be there for the
 * next in the same process.
 */
#pragma once
// Empties the process-wide static data store, as a fresh process starts.
#include "app/data/StaticData.h"

inline void ResetStaticData() {
    using GVX::StaticData;
    // Nothing resets the store as a whole: a member added to it needs its own line here.
    // References to elements taken earlier are invalid afterwards.
    StaticData::EndOfSeasonPacksMeta.reset();
    StaticData::MetaDataPackData.reset();
    StaticData::MetaDataCosmeticKitData.clear();
    StaticData::MetaDataCosmeticNameplateData.clear();
    StaticData::MetaDataCosmeticBadgeData.clear();
    StaticData::ShopMetaData.reset();
    StaticData::TrainingCards.clear();
    StaticData::Tournaments.clear();
    StaticData::Nameplates.clear();
    StaticData::BattlePassData.reset();
    StaticData::KitClashData.reset();
    StaticData::PlayerExchangeChallengeData.reset();
    StaticData::Countries.clear();
    StaticData::ParsedPlayerData.clear();
    StaticData::ParsedClubData.clear();
    StaticData::ParsedLeagueData.clear();
    StaticData::DefaultGVXColours.clear();
    StaticData::TrainingDrills.clear();
    StaticData::FacilitiesUpgradeData.clear();
    StaticData::AvailableObjectives.clear();
    StaticData::PlayerPhotoImages.clear();
    StaticData::PlayerExchangeChallenges.clear();
    StaticData::PlayerDataDict.clear();
    StaticData::NamesAwaitingDataPack.clear();
    StaticData::BannedWords.clear();
    StaticData::CharacterPresetData.reset();
    // The flag is separate from the containers; left true, it would report data that has just been
    // emptied.
    StaticData::DataLoaded = false;
}
