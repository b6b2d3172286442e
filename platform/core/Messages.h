// Window handles and posted messages, without any window system: a thread-safe registry hands
// out handles, and a post goes to the sink that the holder of the handle installed. The window
// layer registers its windows here; tools and tests register plain receivers.
#pragma once

#include <functional>

#include "Types.h"

// Messages of the solver run, posted to the progress dialog with both parameters 0.
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_SOLVER_PROGRESS = 0x5B3;
inline constexpr UINT WM_SOLVER_FINISHED = 0x5B4;
inline constexpr UINT WM_SOLVER_STOPPED = 0x5B5;
inline constexpr UINT WM_SOLVER_FAILED = 0x5B6;

// Receives a posted message; it is called on the posting thread and must queue the message for
// its own thread if it needs one (the window layer queues it to the GUI thread).
using MessageSink = std::function<void(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)>;

// A new handle (never 0) whose posts go to `sink`.
HWND RegisterHandle(MessageSink sink);
// After this, posts to the handle are dropped. Waits for a post that is being delivered.
void UnregisterHandle(HWND hwnd);
bool IsHandleRegistered(HWND hwnd);

// Safe from any thread. A post to 0 or to a handle that no one holds is dropped (answers FALSE).
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
