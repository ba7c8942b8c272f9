#pragma once
// Where a client connects: the server address exactly as matchmaking gave
// it, the port as decimal text and the client's player session.
#include <string>

namespace QuillonSpace {

struct ConnectionInfoData {
    std::string ipAdress;
    std::string port;
    std::string playerSessionId;
};

}  // namespace QuillonSpace
