// Start-up of the Java VM of the installation and the run of the client's main method.
#pragma once

namespace clientgate {

class JCLauncher;

// Creates the VM and runs the client with the launcher's arguments; returns the process's
// exit status. When no VM can be created it hands over to the restart, which does not return.
int runJavaClient(const JCLauncher& launcher);

}  // namespace clientgate
