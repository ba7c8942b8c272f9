#pragma once
// The connection classes of the connectivity check, from none to good; they
// live with the check itself.
#include "app/backend/InternetHandler.h"
