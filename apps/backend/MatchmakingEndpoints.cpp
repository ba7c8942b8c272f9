#include "Endpoint.h"

namespace backend {

void addMatchmakingEndpoints(EndpointTable&) {}

} // namespace backend
