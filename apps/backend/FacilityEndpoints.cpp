#include "Endpoint.h"

namespace backend {

void addFacilityEndpoints(EndpointTable&) {}

} // namespace backend
