// The temporary files being written, for removal when the process is ended by a signal.
#pragma once

namespace atomicfile {

// Adds path to the list; the returned slot is passed to ForgetPendingFile. -1 when the list is
// full or the path too long: that file is then simply not removed on a signal. Installs the
// signal handlers on first use, for those of SIGINT, SIGTERM and SIGHUP whose action is the
// default (a program's own handler, or an ignored SIGHUP under nohup, is left alone).
int RememberPendingFile(const char* path);

// Bracket the creation of a temporary file and its RememberPendingFile, in a thread whose
// clean-up signals are blocked, so that a handler running meanwhile on another thread waits for
// the file to be listed (and a creation that would come after the handler's removal never
// starts).
void BeginPendingFile();
void EndPendingFile();

// Takes slot (-1 is allowed) off the list.
void ForgetPendingFile(int slot);

}  // namespace atomicfile
