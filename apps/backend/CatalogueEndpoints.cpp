#include "Endpoint.h"

namespace backend {

void addCatalogueEndpoints(EndpointTable&) {}

} // namespace backend
