#pragma once
// For tests whose path reaches an operation of another area of the engine
// that is still a stub: the statement runs, and when it stops at such a stub
// (a std::logic_error saying "not built yet") the test is skipped with the
// stub's message instead of failing. Once the operation is built the test
// runs in full. Any other error propagates.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#define RUN_OR_SKIP_NOT_BUILT(statement)                                                  \
    do {                                                                                  \
        try {                                                                             \
            statement;                                                                    \
        } catch (const std::logic_error& notBuilt_) {                                     \
            if (std::string(notBuilt_.what()).find("not built yet") == std::string::npos) \
                throw;                                                                    \
            GTEST_SKIP() << notBuilt_.what();                                             \
        }                                                                                 \
    } while (false)
