#pragma once
// The C++20 coroutine names, in eng::. libc++ 13 (the browser toolchain, and
// Android NDKs of its time) has them only in <experimental/coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng
#else
#include <experimental/coroutine>
namespace eng {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng
#endif
