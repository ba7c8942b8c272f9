#pragma once
// Records of the name data pack: the real names and photos of players, and
// the names and logos of clubs and leagues, by their data-pack IDs.
#include <cstdint>
#include <string>

namespace DataPackClasses {

struct Playerdata {
    std::int32_t PlayerDataID = 0;
    std::string Forename;
    std::string Surname;
    std::string PhotoFilename;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerDataID", s.PlayerDataID);
        v("Forename", s.Forename);
        v("Surname", s.Surname);
        v("PhotoFilename", s.PhotoFilename);
    }
};

struct Clubdata {
    std::int16_t ClubDataID = 0;
    std::string Name;
    std::string LogoPhotoFilename;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ClubDataID", s.ClubDataID);
        v("Name", s.Name);
        v("LogoPhotoFilename", s.LogoPhotoFilename);
    }
};

struct Leaguedata {
    std::int32_t RealLeagueID = 0;
    std::string Name;
    std::string LogoPhotoFilename;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("RealLeagueID", s.RealLeagueID);
        v("Name", s.Name);
        v("LogoPhotoFilename", s.LogoPhotoFilename);
    }
};

}  // namespace DataPackClasses
