#include "Endpoint.h"

namespace backend {

void addMarketEndpoints(EndpointTable&) {}

} // namespace backend
