#pragma once

// The coroutine library's types, by one name on every toolchain: libc++ 13 (the web build's)
// has them only in <experimental/coroutine>, where clang 14 also looks for them.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coroutine
#else
#include <experimental/coroutine>
namespace platform::coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coroutine
#endif
