// What every program of the project sets up first, before it opens any file or starts a thread.
#pragma once

// Ignores SIGXFSZ: a write past the file-size limit then fails with EFBIG, which every writer
// checks and reports ("creation failed", "could not be written", a failed run), in place of the
// signal ending the process with the edits lost and a temporary file left behind.
void PrepareProcess();
