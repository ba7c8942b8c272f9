#pragma once
// The match result record, for the match connection's code: the record is
// the app core's.
#include "app/records/ResultData.h"
