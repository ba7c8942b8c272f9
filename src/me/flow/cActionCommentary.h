#pragma once
// The commentary's line tables: for each kind of open-play event the groups
// of lines that suit its situations, in the order the line choice lays their
// keys end to end (so the order decides which key a draw gives). Fixed data,
// built by static initialisation and never changed; the texts of the keys
// live in the translation resources. The situation bits of each table are
// the enumerations of cCommentary (saveFlags for Save, and so on).
//
// Goal is built but never read: a goal always says the one fixed goal line.
#include "me/flow/cNewComm.h"

#include <vector>

namespace ME {

class cActionCommentary {
public:
    static const std::vector<cNewComm> Save;
    static const std::vector<cNewComm> Goal;
    static const std::vector<cNewComm> Shot;
    static const std::vector<cNewComm> Miss;
    static const std::vector<cNewComm> Pass;
    static const std::vector<cNewComm> Foul;
};

}  // namespace ME
