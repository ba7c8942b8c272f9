#pragma once
// The English source table of commentary lines, one array of lines per kind
// of event. The line tables of cActionCommentary are its switched-on lines
// grouped by equal flags and mask; the commentary editor edits these arrays
// in place and writes them back. Used by the editor only, never in a match.
#include "me/flow/cEditCommentary.h"

#include <vector>

namespace ME {

class cMakeCommentary {
public:
    static std::vector<cEditCommentary> Save;
    static std::vector<cEditCommentary> Goal;
    static std::vector<cEditCommentary> Shot;
    static std::vector<cEditCommentary> Miss;
    static std::vector<cEditCommentary> Pass;
    static std::vector<cEditCommentary> Foul;
};

}  // namespace ME
