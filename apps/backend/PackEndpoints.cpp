#include "Endpoint.h"

namespace backend {

void addPackEndpoints(EndpointTable&) {}

} // namespace backend
