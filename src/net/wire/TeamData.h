#pragma once
// The team snapshot record, for the match connection's code: the record is
// the app core's.
#include "app/records/TeamData.h"
