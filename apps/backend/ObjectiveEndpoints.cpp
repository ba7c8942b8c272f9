#include "Endpoint.h"

namespace backend {

void addObjectiveEndpoints(EndpointTable&) {}

} // namespace backend
