#pragma once
// The coroutine names routines use, from <coroutine> where the standard library has it and
// from <experimental/coroutine> where it still offers them only there (the web build's library).
#if __has_include(<coroutine>)
#include <coroutine>
namespace bt::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace bt::co
#else
#include <experimental/coroutine>
namespace bt::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace bt::co
#endif
