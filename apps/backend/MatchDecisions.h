#pragma once
// What the backend decided of each online match, for a player whose client
// never heard it from the match server (the server died, or the connection
// to it did not come back): "GetMatchDecision" answers one of the match's
// own two users with how the match ended (played, or failed and counted for
// nobody), the reason of a failure and that user's own rewards. The
// decision is kept as a fact in the same transaction as the end or the
// failure it records, so it is the backend's one decision, kept across
// restarts; a match not decided yet is answered as such, to anyone, so the
// answer tells nobody else whether a match exists.
#include "Endpoint.h"

namespace backend {

// Adds the read and has the match server's end and failure keep their
// decision; added after the match server's own endpoints.
void addMatchDecisionEndpoints(EndpointTable& table);

} // namespace backend
