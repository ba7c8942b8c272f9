#pragma once
// Per team position: whether the formation puts it in the back row.
namespace ME {

struct cTeamposInfo {
    bool backRow = false;
};

}  // namespace ME
