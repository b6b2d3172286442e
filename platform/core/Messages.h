// Window handles and posted messages, without any window system: a thread-safe registry hands
// out handles, and a post goes to the sink that the holder of the handle installed. The window
// layer registers its windows here; tools and tests register plain receivers.
#pragma once

#include <functional>

#include "Types.h"

inline constexpr UINT WM_USER = 0x0400;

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
