#pragma once
// Blocking bridge from synchronous code to asynchronous work: the work runs
// on a pool thread while the caller waits for the future it returns. The
// result comes back, and an exception of the work is raised to the caller.
#include <future>
#include <type_traits>
#include <utility>

class AsyncHelper {
public:
    template <class AsyncFunction>
    static auto RunSync(AsyncFunction&& work) {
        using Future = std::invoke_result_t<AsyncFunction>;
        auto task = std::async(std::launch::async, [fn = std::forward<AsyncFunction>(work)]() mutable {
            Future inner = fn();
            return inner.get();
        });
        return task.get();
    }
};
