#pragma once
// Where a client connects: the server address exactly as matchmaking gave
// it, the port as decimal text and the client's player session; and the
// game session of the match, by which the client asks the backend how a
// match it lost was decided (empty when matchmaking named none).
#include <string>

namespace QuillonSpace {

struct ConnectionInfoData {
    std::string ipAdress;
    std::string port;
    std::string playerSessionId;
    std::string gameSessionId;
};

}  // namespace QuillonSpace
