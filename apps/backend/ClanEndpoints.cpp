#include "Endpoint.h"

namespace backend {

void addClanEndpoints(EndpointTable&) {}

} // namespace backend
