#pragma once
// Records of the name data pack: the real names and photos of players, the
// names and logos of clubs and leagues, and the cup, stadium and manager
// names, by their data-pack IDs; and the full pack that holds all six lists.
#include <cstdint>
#include <string>
#include <vector>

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

struct Cupdata {
    std::int32_t ID = 0;
    std::string Name;
    std::string ImageURL;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("Name", s.Name);
        v("ImageURL", s.ImageURL);
    }
};

struct Stadiumdata {
    std::int32_t ID = 0;
    std::string Name;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("Name", s.Name);
    }
};

struct Managerdata {
    std::int32_t ID = 0;
    std::string Forename;
    std::string Surname;
    std::string ImageURL;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("ID", s.ID);
        v("Forename", s.Forename);
        v("Surname", s.Surname);
        v("ImageURL", s.ImageURL);
    }
};

// A whole pack in one JSON object.
struct Rootobject {
    std::vector<Playerdata> PlayerData;
    std::vector<Clubdata> ClubData;
    std::vector<Leaguedata> LeagueData;
    std::vector<Cupdata> CupData;
    std::vector<Stadiumdata> StadiumData;
    std::vector<Managerdata> ManagerData;

    template <class Self, class V>
    static void Fields(Self& s, V& v) {
        v("PlayerData", s.PlayerData);
        v("ClubData", s.ClubData);
        v("LeagueData", s.LeagueData);
        v("CupData", s.CupData);
        v("StadiumData", s.StadiumData);
        v("ManagerData", s.ManagerData);
    }
};

}  // namespace DataPackClasses
