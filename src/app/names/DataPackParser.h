#pragma once
// Reading of a name data pack as one JSON text (DataPackClasses::Rootobject),
// and the process-wide kind of the pack in use with the largest club and
// player IDs of the pack. The parser checks the pack and keeps only its
// kind; the start-up name lists are read by the static data store.
#include <cstdint>
#include <istream>
#include <string>

enum class DataPackType : std::int32_t { Normal = 0, Dfl = 1 };  // Dfl: a licensed league's pack

class DataPackParser {
public:
    static inline std::int16_t MaxNamePackClubDataID = 0;
    static inline std::int32_t MaxNamePackPlayerDataID = 0;
    static inline DataPackType dataPackType = DataPackType::Normal;

    // Where the licensed pack's images lie on the player-database image
    // host; the host is a setting.
    static inline std::string LicensedPackBaseUrl = "https://localhost/images/dfl";
    static inline std::string LicensedPackPlayersBaseUrl = "https://localhost/images/dfl/vexo22";

    // Takes the pack kind (a normal pack also clears both maxima), then reads
    // the whole stream and parses it as a full pack. A stream that cannot be
    // read or a text that is not a pack is an error to the caller; the kind
    // and the maxima stay as set.
    static void ProcessNamePackData(std::istream& stream, DataPackType type);
    static bool IsLicensedPack() { return dataPackType == DataPackType::Dfl; }
};
