#include "Endpoint.h"

namespace backend {

void addMatchServerEndpoints(EndpointTable&) {}

} // namespace backend
